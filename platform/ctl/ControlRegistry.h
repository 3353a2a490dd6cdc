#pragma once
// Every standard control registers its window class here when the library loads;
// InitCommonControls makes sure that has happened (and that the library is linked).
using ControlClassRegisterFn = void (*)();

struct ControlClassRegistrar
{
    explicit ControlClassRegistrar(ControlClassRegisterFn fn);
};

// Registers every standard control class; safe to call more than once.
void InitCommonControls();
