/*
 * Declares an empty struct and includes nothing, so it depends on no layer.
 */
#pragma once

struct Base {};
