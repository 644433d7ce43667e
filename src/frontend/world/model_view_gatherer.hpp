#pragma once

namespace mg {

class ModelView;
struct WorldFrame;

// Collects what one ModelView widget draws: its camera for a rectangle of the given aspect
// (width / height) into frame.view, and the instances of every visible render shape on its
// subject and below it, active objects only, into frame.solid and frame.seeThrough. Built
// without GL, like the world's frame. False (frame empty) when the view has no subject or the
// subject is not active in the scene.
class ModelViewGatherer {
public:
    static bool gather(const ModelView& view, float aspect, double now, WorldFrame& frame);
};

}  // namespace mg
