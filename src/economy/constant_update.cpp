#include "economy/constant_update.hpp"

namespace mg {

ConstantUpdate::~ConstantUpdate() {
    retire();
}
void ConstantUpdate::onCreate() {}
void ConstantUpdate::onDestroy() {
    retire();
}
void ConstantUpdate::retire() {
    if (Instance == this) Instance = nullptr;
}
void ConstantUpdate::UpdateCurrency() {}

}  // namespace mg
