#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// The store's gadgets tab: adrenaline injections and grenades sold for SP.
class GadgetStore : public Component {
public:
    void _Adrenaline_25Button();
    void _Explosive_65Button();
};

}  // namespace mg
