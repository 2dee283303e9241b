#pragma once

// The object a process-wide service falls back on while none is installed:
// one that does nothing, or the plain behaviour without a desktop. Each
// service's header declares its specialisation and its source defines it.
template<class I>
I &DefaultService();

// A process-wide service of interface `I`: the one installed (not owned),
// else the default, so that callers never see a null service. The program
// installs its services at start; tests install theirs for a scope with
// CScopedService.
template<class I>
class CService
{
public:
    static I &Get() { return s_installed ? *s_installed : DefaultService<I>(); }

    // Installs `service` (null: back to the default) and returns the one it replaces.
    static I *Install(I *service)
    {
        I *previous = s_installed;
        s_installed = service;
        return previous;
    }

private:
    static inline I *s_installed = nullptr;
};
