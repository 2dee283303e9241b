#pragma once

#include "TestObject.h"

// A dialog layer on a test's own template that edits any step and moves
// nothing between the step and the controls: what is left to test is the
// layer itself. A test overrides what its case needs.
template<class Layer>
class BareDialog : public Layer
{
public:
    using Layer::Layer;

protected:
    bool acceptsStep(const CTestObject &) const override { return true; }
    void loadFromStep() override {}
    void toControls() override {}
    bool fromControls() override { return true; }
    void storeToStep() override {}
};
