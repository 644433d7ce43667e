#pragma once

#include "platform/engine/component.hpp"

namespace mg {

class Engine;

// The notice that this system has nothing to open links with (no browser, no mail
// program): shown over every scene the first time a link finds no opener, so that a button
// that seems to do nothing is explained. Its button or the back key closes it.
class NoOpenerNotice : public Component {
public:
    static constexpr int SortOrder = 910;  // over the scenes and the share sheet
    static constexpr const char* ObjectName = "NoOpenerNotice";
    static constexpr const char* Message = "这台设备上没有能打开链接的程序";

    // The notice of the engine, built hidden as a root object kept across scenes the first
    // time it is asked for.
    static NoOpenerNotice& of(Engine& engine);

    void show();
    // The back key does it too, before anything under the notice sees the key.
    void close();
};

}  // namespace mg
