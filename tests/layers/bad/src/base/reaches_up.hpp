/*
 * Derives from Top, which makes base depend on top.
 */
#pragma once
#include "base/base.hpp"
#include "top/top.hpp"

struct ReachesUp : Top {};
