#include "platform/detmath.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace dmath {

namespace {

// std::bit_cast, which the WebAssembly build's library lacks.
template <class To, class From>
To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoOverPi = 0.6366197723675814;
// pi/2 in three parts: the first two have 33 significant bits, so their
// products with a quadrant count below 2^20 are exact.
constexpr double kHalfPi1 = 1.5707963267341256;
constexpr double kHalfPi2 = 6.077100506303966e-11;
constexpr double kHalfPi3 = 2.0222662487959506e-21;
constexpr double kLn2 = 0.6931471805599453;
constexpr double kLog2e = 1.4426950408889634;
// ln 2 with 32 bits, and the rest.
constexpr double kLn2Hi = 0.6931471806019545;
constexpr double kLn2Lo = -4.2009150726810846e-11;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The binary digits of 2/pi, 32 a word, for reducing arguments too large for
// the three-part pi/2.
// clang-format off
constexpr std::uint32_t kTwoOverPiBits[] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
};
// atan(k/8), k = 0..8: the table the arctangent's reduction centres on.
constexpr double kAtanEighths[] = {
    0.0, 0.12435499454676144, 0.24497866312686414, 0.35877067027057225, 0.4636476090008061,
    0.5585993153435624, 0.6435011087932844, 0.7188299996216245, 0.7853981633974483,
};
// clang-format on

// The 32 bits of 2/pi whose weights are 2^-k .. 2^-(k+31); bits before the
// binary point (k < 1) are zero.
std::uint32_t twoOverPiChunk(int k) {
    const int i = k - 1;
    if (i <= -32) return 0;
    if (i < 0) return kTwoOverPiBits[0] >> -i;
    const int w = i / 32, s = i % 32;
    const std::uint64_t two = (std::uint64_t(kTwoOverPiBits[w]) << 32) | kTwoOverPiBits[w + 1];
    return std::uint32_t(two >> (32 - s));
}

// x = q * pi/2 + r with |r| <= pi/4 (a hair more at most); returns q mod 4.
int reduce(float x, double& r) {
    const double d = x;
    const float ax = std::fabs(x);
    if (ax <= 0.78539816f) {
        r = d;
        return 0;
    }
    if (ax < 32768.0f) {
        const double t = d * kTwoOverPi;
        const double n = double(std::int32_t(t + (t >= 0.0 ? 0.5 : -0.5)));
        r = ((d - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
        return int(std::int32_t(n) & 3);
    }
    if (!(ax <= std::numeric_limits<float>::max())) {
        r = d - d;  // NaN for infinities and NaN
        return 0;
    }
    // Large: x = m 2^e with m a 24-bit whole number. Bits of 2/pi weighing
    // 2^-(e-1) or more only add multiples of 4 to x 2/pi, so 96 bits from
    // there on give x 2/pi mod 4 as a 96-bit fixed-point number, 94 of them
    // fraction.
    const std::uint32_t u = bitCast<std::uint32_t>(ax);
    const int e = int(u >> 23) - 127 - 23;
    const std::uint64_t m = (u & 0x7FFFFFu) | 0x800000u;
    const std::uint64_t p2 = m * twoOverPiChunk(e + 63);
    const std::uint64_t p1 = m * twoOverPiChunk(e + 31) + (p2 >> 32);
    const std::uint64_t p0 = m * twoOverPiChunk(e - 1) + (p1 >> 32);
    const std::uint32_t hi = std::uint32_t(p0), mid = std::uint32_t(p1), lo = std::uint32_t(p2);
    int q = int(hi >> 30);
    const std::uint64_t top =
        (std::uint64_t(hi & 0x3FFFFFFFu) << 34) | (std::uint64_t(mid) << 2) | (lo >> 30);
    double f = double(top) * 0x1p-64 + double(lo & 0x3FFFFFFFu) * 0x1p-94;
    if (f >= 0.5) {
        f -= 1.0;
        ++q;
    }
    r = f * kHalfPi;
    if (x < 0.0f) {
        r = -r;
        q = -q;
    }
    return q & 3;
}

// Taylor polynomials on |r| <= pi/4: the first terms left out are below
// 1e-11 of the result, far under a float's half ulp.
double sinPoly(double r) {
    const double z = r * r;
    // r times the series keeps the sign of a zero r.
    return r * (1.0 + z * (-0.16666666666666666 +
                           z * (0.008333333333333333 +
                                z * (-0.0001984126984126984 +
                                     z * (2.7557319223985893e-06 + z * -2.505210838544172e-08)))));
}

double cosPoly(double r) {
    const double z = r * r;
    return 1.0 + z * (-0.5 + z * (0.041666666666666664 +
                                  z * (-0.001388888888888889 +
                                       z * (2.48015873015873e-05 +
                                            z * (-2.755731922398589e-07 + z * 2.08767569878681e-09)))));
}

// The quadrant's sine and cosine from those of the reduced argument.
void fromQuadrant(int q, double s, double c, double& sinOut, double& cosOut) {
    switch (q) {
        case 0:
            sinOut = s, cosOut = c;
            break;
        case 1:
            sinOut = c, cosOut = -s;
            break;
        case 2:
            sinOut = -s, cosOut = -c;
            break;
        default:
            sinOut = -c, cosOut = s;
            break;
    }
}

// sin(q pi/2 + r), evaluating only the polynomial it needs.
double sinInQuadrant(int q, double r) {
    switch (q & 3) {
        case 0:
            return sinPoly(r);
        case 1:
            return cosPoly(r);
        case 2:
            return -sinPoly(r);
        default:
            return -cosPoly(r);
    }
}

// atan for 0 <= a <= 1: centred on the nearest k/8,
// atan a = atan(k/8) + atan((a - k/8) / (1 + a k/8)), the second argument
// within 1/16, where five terms of the series suffice.
double atanUnit(double a) {
    const int k = int(a * 8.0 + 0.5);
    const double c = k * 0.125;
    const double u = (a - c) / (1.0 + a * c);
    const double z = u * u;
    const double series =
        u + u * z * (-0.3333333333333333 + z * (0.2 + z * (-0.14285714285714285 + z * 0.1111111111111111)));
    return kAtanEighths[k] + series;
}

double atanD(double x) {
    const double a = std::fabs(x);
    double r;
    if (a <= 1.0)
        r = atanUnit(a);
    else if (a == kInf)
        r = kHalfPi;
    else
        r = kHalfPi - atanUnit(1.0 / a);
    return std::signbit(x) ? -r : r;
}

// Quadrants from the signs: atan2(+-0, +0) = +-0, atan2(+-0, -0) = +-pi.
double atan2D(double y, double x) {
    if (x != x || y != y) return x + y;
    const double ay = std::fabs(y), ax = std::fabs(x);
    double a;
    if (ay == 0.0 && ax == 0.0)
        a = 0.0;
    else if (ay == kInf && ax == kInf)
        a = kPi / 4.0;
    else if (ay <= ax)
        a = atanUnit(ay / ax);
    else
        a = kHalfPi - atanUnit(ax / ay);
    if (std::signbit(x)) a = kPi - a;
    return std::signbit(y) ? -a : a;
}

// 2^n for the n a double can hold as a normal number.
double twoTo(int n) { return bitCast<double>(std::uint64_t(n + 1023) << 52); }

// e^x for |x| below 700: x = n ln2 + r, |r| <= ln2/2, and the Taylor series
// of e^r to the twelfth power (the next term is under 2e-16).
double expD(double x) {
    const double t = x * kLog2e;
    const int n = int(t + (t >= 0.0 ? 0.5 : -0.5));
    const double r = (x - n * kLn2Hi) - n * kLn2Lo;
    const double p =
        1.0 +
        r * (1.0 +
             r * (0.5 + r * (0.16666666666666666 +
                             r * (0.041666666666666664 +
                                  r * (0.008333333333333333 +
                                       r * (0.001388888888888889 +
                                            r * (0.0001984126984126984 +
                                                 r * (2.48015873015873e-05 +
                                                      r * (2.7557319223985893e-06 +
                                                           r * (2.755731922398589e-07 +
                                                                r * (2.505210838544172e-08 +
                                                                     r * 2.08767569878681e-09)))))))))));
    return p * twoTo(n);
}

// ln x for a finite float x > 0: x = m 2^e with m in [sqrt(1/2), sqrt(2)),
// ln m = 2 atanh s with s = (m - 1) / (m + 1), |s| < 0.172.
double logPositive(float x) {
    int bias = 0;
    if (x < std::numeric_limits<float>::min()) {  // below the normals
        x *= 0x1p25f;
        bias = 25;
    }
    const std::uint32_t u = bitCast<std::uint32_t>(x);
    int e = int(u >> 23) - 127 - bias;
    double m = bitCast<float>((u & 0x7FFFFFu) | 0x3F800000u);
    if (m > 1.4142135623730951) {
        m *= 0.5;
        ++e;
    }
    const double s = (m - 1.0) / (m + 1.0);
    const double z = s * s;
    const double series =
        2.0 * s *
        (1.0 + z * (0.3333333333333333 +
                    z * (0.2 + z * (0.14285714285714285 +
                                    z * (0.1111111111111111 +
                                         z * (0.09090909090909091 +
                                              z * (0.07692307692307693 + z * 0.06666666666666667)))))));
    return e * kLn2 + series;
}

// A double to float as IEEE rounds it, without the conversion C++ leaves
// undefined past the float range (there IEEE gives infinity).
float narrow(double d) {
    if (std::fabs(d) >= 0x1.ffffffp127) return std::signbit(d) ? -float(kInf) : float(kInf);
    return float(d);
}

bool isWhole(float y) { return trunc(y) == y; }

bool isOddWhole(float y) {
    // Every float from 2^24 up is even.
    return std::fabs(y) < 16777216.0f && isWhole(y) && (std::int32_t(y) & 1) != 0;
}

}  // namespace

float sin(float x) {
    double r;
    const int q = reduce(x, r);
    return float(sinInQuadrant(q, r));
}

// cos x = sin(x + pi/2): one quadrant on.
float cos(float x) {
    double r;
    const int q = reduce(x, r);
    return float(sinInQuadrant(q + 1, r));
}

void sincos(float x, float& s, float& c) {
    double r;
    const int q = reduce(x, r);
    double sd, cd;
    fromQuadrant(q, sinPoly(r), cosPoly(r), sd, cd);
    s = float(sd);
    c = float(cd);
}

float tan(float x) {
    double r;
    const int q = reduce(x, r);
    const double s = sinPoly(r), c = cosPoly(r);
    return float((q & 1) ? -c / s : s / c);
}

float atan(float x) { return float(atanD(x)); }

float atan2(float y, float x) { return float(atan2D(y, x)); }

float asin(float x) {
    const double d = x;
    if (!(std::fabs(d) <= 1.0)) return float(kNaN);
    return float(atan2D(d, std::sqrt((1.0 - d) * (1.0 + d))));
}

float acos(float x) {
    const double d = x;
    if (!(std::fabs(d) <= 1.0)) return float(kNaN);
    return float(atan2D(std::sqrt((1.0 - d) * (1.0 + d)), d));
}

float exp(float x) {
    if (x != x) return x;
    // Past these the float result is infinite or zero; the clamp keeps 2^n a
    // normal double.
    if (x > 100.0f) return float(kInf);
    if (x < -110.0f) return 0.0f;
    return narrow(expD(x));
}

float log(float x) {
    if (x != x) return x;
    if (x < 0.0f) return float(kNaN);
    if (x == 0.0f) return float(-kInf);
    if (x == float(kInf)) return x;
    return float(logPositive(x));
}

float pow(float x, float y) {
    if (y == 0.0f || x == 1.0f) return 1.0f;
    if (x != x || y != y) return float(kNaN);
    const float ax = std::fabs(x);
    const bool negative = std::signbit(x) && isOddWhole(y);
    if (std::signbit(x) && x != 0.0f && !isWhole(y) && ax != float(kInf)) return float(kNaN);
    double mag;
    if (ax == 0.0f)
        mag = y > 0.0f ? 0.0 : kInf;
    else if (ax == float(kInf))
        mag = y > 0.0f ? kInf : 0.0;
    else if (std::fabs(y) == float(kInf))
        mag = ax == 1.0f ? 1.0 : ((ax > 1.0f) == (y > 0.0f) ? kInf : 0.0);
    else {
        // y ln|x| in double is within 2^-45 of the exponent for any float
        // result, so e^ of it is well within the float's rounding.
        const double l = double(y) * logPositive(ax);
        mag = l > 100.0 ? kInf : l < -110.0 ? 0.0 : expD(l);
    }
    return narrow(negative ? -mag : mag);
}

float hypot(float x, float y) {
    const double ax = std::fabs(double(x)), ay = std::fabs(double(y));
    if (ax == kInf || ay == kInf) return float(kInf);
    // Squares of floats are exact in double and cannot overflow it.
    return narrow(std::sqrt(ax * ax + ay * ay));
}

// Below 2^52 a double converts to a whole number exactly; from there on
// every double is one already.
double trunc(double x) {
    if (!(std::fabs(x) < 0x1p52)) return x;
    const double t = double(std::int64_t(x));
    return std::signbit(x) ? -std::fabs(t) : t;  // keeps -0 for -0.5 .. -0
}

double floor(double x) {
    const double t = trunc(x);
    return t > x ? t - 1.0 : t;
}

double ceil(double x) {
    const double t = trunc(x);
    return t < x ? t + 1.0 : t;
}

double round(double x) {
    const double t = trunc(x);
    // x - t is exact: both lie within one binade's whole part of each other.
    if (std::fabs(x - t) >= 0.5) return t + (std::signbit(x) ? -1.0 : 1.0);
    return t;
}

// The remainder by long division on the significands, one bit a step:
// exact, as the result always is representable.
double fmod(double x, double y) {
    const double ax = std::fabs(x), ay = std::fabs(y);
    if (x != x || y != y || ax == kInf || ay == 0.0) return kNaN;
    if (ax < ay) return x;
    auto split = [](double v, int& e) {
        std::uint64_t bits = bitCast<std::uint64_t>(v);
        e = int(bits >> 52);
        std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
        if (e == 0) {  // subnormal: normalise
            e = 1;
            while (!(m & (std::uint64_t(1) << 52))) {
                m <<= 1;
                --e;
            }
        } else {
            m |= std::uint64_t(1) << 52;
        }
        return m;
    };
    int ex, ey;
    std::uint64_t mx = split(ax, ex);
    const std::uint64_t my = split(ay, ey);
    for (int i = ex - ey; i > 0; --i) {
        if (mx >= my) mx -= my;
        mx <<= 1;
    }
    if (mx >= my) mx -= my;
    // The remainder is mx 2^k; below the normals it is scaled in two steps,
    // each exact since the result is representable.
    const int k = ey - 1075;
    const double r = k >= -1022 ? double(mx) * twoTo(k) : double(mx) * twoTo(k + 200) * twoTo(-200);
    return std::signbit(x) ? -r : r;
}

float floor(float x) { return float(floor(double(x))); }
float ceil(float x) { return float(ceil(double(x))); }
float trunc(float x) { return float(trunc(double(x))); }
float round(float x) { return float(round(double(x))); }
long lround(float x) {
    const double r = round(double(x));
    // Past long's range (or NaN) the result is unspecified; clamp instead.
    if (!(r > double(std::numeric_limits<long>::min()))) return std::numeric_limits<long>::min();
    if (r >= -double(std::numeric_limits<long>::min())) return std::numeric_limits<long>::max();
    return long(r);
}
float fmod(float x, float y) { return float(fmod(double(x), double(y))); }

double pow(double x, int n) {
    unsigned k = n < 0 ? 0u - unsigned(n) : unsigned(n);
    double result = 1.0, base = x;
    while (k) {
        if (k & 1u) result *= base;
        base *= base;
        k >>= 1;
    }
    return n < 0 ? 1.0 / result : result;
}

}  // namespace dmath
