/*
 * Derives Top from Base, so top depends on base.
 */
#pragma once
#include "base/base.hpp"

struct Top : Base {};
