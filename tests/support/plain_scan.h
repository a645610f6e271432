// The resolver's pattern scan done the plain way: every candidate in ascending order, every
// position compared until the first mismatch. What the fast scan is checked against, by its
// test and by its benchmark.
#pragma once

#include <stddef.h>

const unsigned char *PlainScan(const unsigned char *image, size_t size, const char *pattern, const char *mask);
