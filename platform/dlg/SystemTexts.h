#pragma once
// The window system's own texts: message box buttons, the file dialogs and the class
// library's messages for refused values. A desktop gives them in the user's language, so
// they are kept in English and German and chosen by the locale as resource libraries are.
#include <string>

enum class SystemText
{
    kOk,
    kCancel,
    kYes,
    kNo,
    kAbort,
    kRetry,
    kIgnore,
    kTryAgain,
    kContinue,
    kError,
    kFolderLabel,
    kUp,
    kFileNameLabel,
    kSaveTypeLabel,
    kOpenTypeLabel,
    kReadOnly,
    kSave,
    kOpen,
    kSaveAsTitle,
    kOpenTitle,
    kAllFiles,
    kNoWildcards,
    kFolderMissing,  // %1: the folder
    kFileNotFound,   // %1: the file name
    kReplaceFile,    // %1: the file name
    kConfirmSaveAs,
    kNeedWholeNumber,
    kNeedUnsignedNumber,
    kNeedNumber,
    kNeedWholeNumberInRange,  // %1 %2: the bounds (message-style)
    kNeedNumberInRange,       // %1 %2: the bounds (message-style)
    kTooManyCharacters,       // %1: the limit (message-style)
    kCount
};

const wchar_t* GetSystemText(SystemText id);
// The text with its %1 replaced by insert.
std::wstring SystemTextWith(SystemText id, const std::wstring& insert);
