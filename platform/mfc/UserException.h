#pragma once
// Thrown when a user's input was refused and the user has already been told why: data
// exchange stops and UpdateData answers FALSE.
#include <exception>

class CUserException : public std::exception
{
public:
    const char* what() const noexcept override { return "input refused"; }
};

[[noreturn]] inline void AfxThrowUserException() { throw CUserException(); }
