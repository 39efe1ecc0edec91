#pragma once

namespace Platform {

/// For a component that wants to hear when a renderer on its own object comes into the view of some camera, and when
/// it has left them all. That goes by the renderer's bounds, whatever stands in front, and needs no picture drawn.
class VisibilityListener {
public:
    virtual void BecameVisible() {}
    virtual void BecameInvisible() {}

    /// For the engine. Only objects that have a listener cost anything.
    static void DeliverNotices();

protected:
    VisibilityListener();
    ~VisibilityListener();

private:
    bool toldVisible = false;
};

}  // namespace Platform
