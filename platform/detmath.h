// The math functions the simulation uses, computed by our own code so that
// every build (GCC or Clang, x86-64 or WebAssembly, Release, debug or the
// sanitizers) gets the same bits from the same arguments. Each libm is free
// to round its transcendental functions its own way; these are built only of
// IEEE additions, multiplications, divisions and square roots, which round
// the same everywhere once the compiler fuses nothing (-ffp-contract=off).
//
// The float functions evaluate in double and round once at the end, so they
// are within a hair of half an ulp. sqrt stays the hardware's: IEEE defines
// it as correctly rounded, and every target's instruction is.
#pragma once

#include <cmath>

namespace dmath {

float sin(float x);
float cos(float x);
// Both at the cost of one argument reduction.
void sincos(float x, float& s, float& c);
float tan(float x);
float atan(float x);
float atan2(float y, float x);
float asin(float x);
float acos(float x);
float exp(float x);
float log(float x);
float pow(float x, float y);
float hypot(float x, float y);
inline float sqrt(float x) { return std::sqrt(x); }
inline double sqrt(double x) { return std::sqrt(x); }

// Exact operations: every result is representable, so these only need to be
// written once, not made accurate.
float floor(float x);
float ceil(float x);
float trunc(float x);
// Halves away from zero, as std::round.
float round(float x);
long lround(float x);
float fmod(float x, float y);
double floor(double x);
double ceil(double x);
double trunc(double x);
double round(double x);
double fmod(double x, double y);
// x to a whole power by squaring: exact whenever every partial product is
// (powers of ten up to 1e22).
double pow(double x, int n);

}  // namespace dmath
