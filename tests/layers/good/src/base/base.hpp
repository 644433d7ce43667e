/*
 * Declares an empty struct without includes, so it depends on nothing.
 */
#pragma once

struct Base {};
