#pragma once
#include "platform/engine/render_shape.hpp"
