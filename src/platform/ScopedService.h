#pragma once

#include "Service.h"

// Installs a service for the life of a scope and puts the previous one back.
template<class I>
class CScopedService
{
public:
    explicit CScopedService(I &service)
        : m_previous(CService<I>::Install(&service))
    {}
    ~CScopedService() { CService<I>::Install(m_previous); }
    CScopedService(const CScopedService &) = delete;
    CScopedService &operator=(const CScopedService &) = delete;

private:
    I *m_previous;
};
