#pragma once

#include "TestObject.h"

#include <cstring>

// The step accessors of a parameter dialog that edits steps of one class:
// a dialog derives from CStepDialog<ItsBase, ItsStep> in place of ItsBase
// and gets acceptsStep and step() without writing them. The dialog keeps
// its own Q_OBJECT; this layer declares none, so moc sees only normal
// classes.
template<class Base, class Step>
class CStepDialog : public Base
{
public:
    using Base::Base;

protected:
    // The keyword a step must carry besides its class, for a class that
    // serves several keywords of which the dialog edits one; null accepts
    // every keyword of the class.
    virtual const char *acceptedKeyword() const { return nullptr; }

    bool acceptsStep(const CTestObject &s) const override
    {
        if (dynamic_cast<const Step *>(&s) == nullptr)
            return false;
        const char *keyword = acceptedKeyword();
        return keyword == nullptr || std::strcmp(s.TypeKeyword(), keyword) == 0;
    }

    // Valid from Open on: Open accepts only steps that acceptsStep accepts.
    Step &step() const { return *static_cast<Step *>(this->test()); }
};
