#pragma once

#include "engine/Node.h"

namespace qiv {

/// A window that decides the touch priority of the controls inside it.
class ControlOwner {
public:
    virtual int controlPriority() const = 0;

protected:
    ~ControlOwner() = default;
};

/// A layer that answers touches. Unless it is given a priority, it takes that of the nearest ControlOwner above it
/// whenever it enters the scene, so that rows added later answer before their window does.
class Control : public Layer {
public:
    static constexpr int kDefaultPriority = -1;

    void setTouchPriority(int priority) override;

protected:
    /// `priority` holds outside any ControlOwner.
    explicit Control(int priority = kDefaultPriority);

    void onEnter() override;

private:
    bool hasOwnPriority_ = false;
};

}  // namespace qiv
