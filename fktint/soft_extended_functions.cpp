// The transcendental functions of the software x87 format, as glibc's x86-64 long double
// functions give them. Where glibc's function is a sequence of x87 operations or plain C in
// long double (expl and expm1l by the x87 method, the ldbl-96 asinl, sinhl, coshl, tanhl),
// the same steps run here in the software format, each rounded as the x87 rounds it. Where
// it is one x87 instruction with extra internal bits (fyl2x for logl, fpatan for atanl and
// acosl, f2xm1 inside expl) or the ldbl-96 sine and cosine polynomials, the result is
// computed with some 120 correct bits and rounded once: the instructions are nearly always
// correctly rounded themselves, and where the 64th bits differ, the double they round to
// almost never does (soft_extended_test.cpp counts both).
//
// The extra precision is a plain software float of 128 mantissa bits (Wide), truncating
// after every operation; each series below stops once its terms fall under 2^-130.

#include <cstdint>

#include "fktint/extended_literal.h"
#include "fktint/soft_extended.h"

namespace {

using soft_extended_detail::leadingZeros;
using soft_extended_detail::Wide128;

// value = mantissa * 2^exponent, the mantissa's top bit set (or the mantissa zero).
struct Wide {
    bool negative = false;
    int exponent = 0;
    Wide128 mantissa = 0;
};

constexpr Wide128 makeWide128(std::uint64_t high, std::uint64_t low) {
    return (static_cast<Wide128>(high) << 64) | low;
}

Wide normalised(bool negative, int exponent, Wide128 mantissa) {
    if (mantissa == 0) {
        return {};
    }
    const int shift = leadingZeros(mantissa);
    return {negative, exponent - shift, mantissa << shift};
}

Wide wideOf(SoftExtended x) {
    if (x.isZero()) {
        return {};
    }
    const SoftExtended::Unpacked u = x.unpacked();
    return {u.negative, u.exponent - 64, static_cast<Wide128>(u.mantissa) << 64};
}

Wide wideOf(std::int64_t n) {
    const bool negative = n < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return normalised(negative, 0, magnitude);
}

SoftExtended extendedOf(Wide w) {
    return w.mantissa == 0 ? SoftExtended::zero(false)
                           : SoftExtended::rounded(w.negative, w.exponent, w.mantissa);
}

Wide negated(Wide w) {
    w.negative = !w.negative;
    return w;
}

Wide scaled(Wide w, int powerOfTwo) {
    if (w.mantissa != 0) {
        w.exponent += powerOfTwo;
    }
    return w;
}

// |a| >= |b|?
bool magnitudeNotBelow(const Wide& a, const Wide& b) {
    if (b.mantissa == 0) {
        return true;
    }
    if (a.mantissa == 0) {
        return false;
    }
    return a.exponent != b.exponent ? a.exponent > b.exponent : a.mantissa >= b.mantissa;
}

Wide add(Wide a, Wide b) {
    if (b.mantissa == 0) {
        return a;
    }
    if (a.mantissa == 0) {
        return b;
    }
    if (!magnitudeNotBelow(a, b)) {
        const Wide t = a;
        a = b;
        b = t;
    }
    const int distance = a.exponent - b.exponent;
    const Wide128 large = a.mantissa >> 1;
    const Wide128 small = distance + 1 >= 128 ? 0 : b.mantissa >> (distance + 1);
    return normalised(a.negative, a.exponent + 1,
                      a.negative == b.negative ? large + small : large - small);
}

Wide subtract(Wide a, Wide b) { return add(a, negated(b)); }

Wide multiply(const Wide& a, const Wide& b) {
    if (a.mantissa == 0 || b.mantissa == 0) {
        return {};
    }
    const auto a1 = static_cast<std::uint64_t>(a.mantissa >> 64);
    const auto a0 = static_cast<std::uint64_t>(a.mantissa);
    const auto b1 = static_cast<std::uint64_t>(b.mantissa >> 64);
    const auto b0 = static_cast<std::uint64_t>(b.mantissa);
    const Wide128 high = static_cast<Wide128>(a1) * b1;
    const Wide128 middle1 = static_cast<Wide128>(a1) * b0;
    const Wide128 middle2 = static_cast<Wide128>(a0) * b1;
    const Wide128 low = static_cast<Wide128>(a0) * b0;
    const Wide128 column =
        (low >> 64) + static_cast<std::uint64_t>(middle1) + static_cast<std::uint64_t>(middle2);
    const Wide128 top = high + (middle1 >> 64) + (middle2 >> 64) + (column >> 64);
    // The product of two mantissas in [2^127, 2^128) has its top bit at 255 or 254.
    if ((top >> 127) != 0) {
        return {a.negative != b.negative, a.exponent + b.exponent + 128, top};
    }
    return {a.negative != b.negative, a.exponent + b.exponent + 127,
            (top << 1) | (static_cast<std::uint64_t>(column) >> 63)};
}

Wide divide(const Wide& a, const Wide& b) {
    if (a.mantissa == 0) {
        return {};
    }
    // Restoring division, one quotient bit a step: quotient = a.mantissa / b.mantissa 2^127.
    Wide128 remainder = a.mantissa;
    Wide128 quotient = 0;
    bool carry = false;
    for (int i = 0; i < 128; ++i) {
        quotient <<= 1;
        if (carry || remainder >= b.mantissa) {
            remainder -= b.mantissa;
            quotient |= 1;
        }
        carry = (remainder >> 127) != 0;
        remainder <<= 1;
    }
    return normalised(a.negative != b.negative, a.exponent - b.exponent - 127, quotient);
}

Wide divideBySmall(const Wide& a, std::uint64_t n) {
    if (a.mantissa == 0) {
        return {};
    }
    const Wide128 quotient = a.mantissa / n;
    const Wide128 remainder = a.mantissa % n;
    const int shift = leadingZeros(quotient);
    // n < 2^32 here, so the remainder shifted by at most 32 bits still fits.
    return {a.negative, a.exponent - shift, (quotient << shift) | ((remainder << shift) / n)};
}

// Below 2^-130 of the sum started from one: small enough to stop a series.
bool negligible(const Wide& term, int sumExponent) {
    return term.mantissa == 0 || term.exponent + 128 < sumExponent + 128 - 131;
}

const Wide Ln2{false, -128, makeWide128(0xB17217F7D1CF79AB, 0xC9E3B39803F2F6AF)};
const Wide HalfPi{false, -127, makeWide128(0xC90FDAA22168C234, 0xC4C6628B80DC1CD1)};
const Wide Pi{false, -126, makeWide128(0xC90FDAA22168C234, 0xC4C6628B80DC1CD1)};
const Wide One{false, -127, static_cast<Wide128>(1) << 127};

Wide squareRoot(const Wide& a) {
    if (a.mantissa == 0) {
        return {};
    }
    // Newton's step from the double root doubles the correct bits: 53, 106, 212.
    const SoftExtended start = soft_extended::sqrt(extendedOf(a));
    Wide y = wideOf(start);
    for (int i = 0; i < 2; ++i) {
        y = scaled(add(y, divide(a, y)), -1);
    }
    return y;
}

// e^r - 1 by its series, for |r| below 1/2.
Wide exponentialMinusOne(const Wide& r) {
    Wide sum = r;
    Wide term = r;
    for (std::uint64_t n = 2; n < 60; ++n) {
        term = divideBySmall(multiply(term, r), n);
        sum = add(sum, term);
        if (negligible(term, sum.exponent)) {
            break;
        }
    }
    return sum;
}

// ln x for x > 0: x = 2^e f with f in [sqrt(1/2), sqrt(2)), ln f = 2 artanh((f-1)/(f+1)).
Wide logarithm(const Wide& x) {
    // f = mantissa 2^-127, which is in [1, 2); above sqrt(2) take f / 2.
    int e = x.exponent + 127;
    Wide f{false, -127, x.mantissa};
    if (x.mantissa > makeWide128(0xB504F333F9DE6484, 0x597D89B3754ABE9F)) {
        f = scaled(f, -1);
        ++e;
    }
    const Wide s = divide(subtract(f, One), add(f, One));
    const Wide s2 = multiply(s, s);
    Wide sum = s;
    Wide power = s;
    for (std::uint64_t n = 3; n < 200; n += 2) {
        power = multiply(power, s2);
        const Wide term = divideBySmall(power, n);
        sum = add(sum, term);
        if (negligible(term, sum.exponent)) {
            break;
        }
    }
    return add(scaled(sum, 1), multiply(wideOf(static_cast<std::int64_t>(e)), Ln2));
}

// atan x for 0 <= x <= 1: halve the angle three times (x / (1 + sqrt(1 + x^2))), then
// the series.
Wide arctangentOfFraction(Wide x) {
    for (int i = 0; i < 3; ++i) {
        x = divide(x, add(One, squareRoot(add(One, multiply(x, x)))));
    }
    const Wide x2 = multiply(x, x);
    Wide sum = x;
    Wide power = x;
    for (std::uint64_t n = 3; n < 200; n += 2) {
        power = negated(multiply(power, x2));
        const Wide term = divideBySmall(power, n);
        sum = add(sum, term);
        if (negligible(term, sum.exponent)) {
            break;
        }
    }
    return scaled(sum, 3);
}

Wide arctangent(const Wide& x) {
    if (x.mantissa == 0) {
        return {};
    }
    Wide magnitude = x;
    magnitude.negative = false;
    const Wide angle = magnitudeNotBelow(One, magnitude)
                           ? arctangentOfFraction(magnitude)
                           : subtract(HalfPi, arctangentOfFraction(divide(One, magnitude)));
    return x.negative ? negated(angle) : angle;
}

// 2/pi in bits after the point, enough for every exponent of the format.
constexpr std::uint64_t TwoOverPiBits[] = {
    0xA2F9836E4E441529, 0xFC2757D1F534DDC0, 0xDB6295993C439041, 0xFE5163ABDEBBC561,
    0xB7246E3A424DD2E0, 0x06492EEA09D1921C, 0xFE1DEB1CB129A73E, 0xE88235F52EBB4484,
    0xE99C7026B45F7E41, 0x3991D639835339F4, 0x9C845F8BBDF9283B, 0x1FF897FFDE05980F,
    0xEF2F118B5A0A6D1F, 0x6D367ECF27CB09B7, 0x4F463F669E5FEA2D, 0x7527BAC7EBE5F17B,
    0x3D0739F78A5292EA, 0x6BFB5FB11F8D5D08, 0x56033046FC7B6BAB, 0xF0CFBC209AF4361D,
    0xA9E391615EE61B08, 0x6599855F14A06840, 0x8DFFD8804D732731, 0x06061556CA73A8C9,
    0x60E27BC08C6B47C4, 0x19C367CDDCE8092A, 0x8359C4768B961CA6, 0xDDAF44D15719053E,
    0xA5FF07053F7E33E8, 0x32C2DE4F98327DBB, 0xC33D26EF6B1E5EF8, 0x9F3A1F35CAF27F1D,
    0x87F121907C7C246A, 0xFA6ED5772D30433B, 0x15C614B59D19C3C2, 0xC4AD414D2C5D000C,
    0x467D862D71E39AC6, 0x9B0062337CD2B497, 0xA7B4D55537F63ED7, 0x1810A3FC764D2A9D,
    0x64ABD770F87C6357, 0xB07AE715175649C0, 0xD9D63B3884A7CB23, 0x24778AD623545AB9,
    0x1F001B0AF1DFCE19, 0xFF319F6A1E666157, 0x9947FBACD87F7EB7, 0x652289E83260BFE6,
    0xCDC4EF09366CD43F, 0x5DD7DE16DE3B5892, 0x9BDE2822D2E88628, 0x4D58E232CAC616E3,
    0x08CB7DE050C017A7, 0x1DF35BE01834132E, 0x6212830148835B8E, 0xF57FB0ADF2E91E43,
    0x4A48D36710D8DDAA, 0x425FAECE616AA428, 0x0AB499D3F2A6067F, 0x775C83C2A3883C61,
    0x78738A5A8CAFBDD7, 0x6F63A62DCBBFF4EF, 0x818D67C12645CA55, 0x36D9CAD2A8288D61,
    0xC277C9121426049B, 0x4612C459C444C5C8, 0x91B24DF31700AD43, 0xD4E5492910D5FDFC,
    0xBE00CC941EEECE70, 0xF53E1380F1ECC3E7, 0xB328F8C79405933E, 0x71C1B3092EF3450B,
    0x9C12887B20AB9FB5, 0x2EC292472F327B6D, 0x550C90A7721FE76B, 0x96CB314A1679E279,
    0x4189DFF49794E884, 0xE6E29731996BED88, 0x365F5F0EFDBBB49A, 0x486CA46742727132,
    0x5D8DB8159F09E5BC, 0x25318D3974F71C05, 0x30010C0D68084B58, 0xEE2C90AA4702E774,
    0x24D6BDA67DF77248, 0x6EEF169FA6948EF6, 0x91B45153D1F20ACF, 0x3398207E4BF56863,
    0xB25F3EDD035D407F, 0x8985295255C06437, 0x10D86D324832754C, 0x5BD4714E6E5445C1,
    0x090B69F52AD56614, 0x9D072750045DDB3B, 0xB4C576EA17F9877D, 0x6B49BA271D296996,
    0xACCCC65414AD6AE2, 0x9089D98850722CBE, 0xA4049407777030F3, 0x27FC00A871EA49C2,
    0x663DE06483DD9797, 0x3FA3FD94438C860D, 0xDE41319D39928C70, 0xDDE7B7173BDF082B,
    0x3715A0805C93805A, 0x921110D8E80FAF80, 0x6C4BFFDB0F903876, 0x185915A562BBCB61,
    0xB989C7BD401004F2, 0xD2277549F6B6EBBB, 0x22DBAA140A2F2689, 0x768364333B091A94,
    0x0EAA3A51C2A31DAE, 0xEDAF12265C4DC26D, 0x9C7A2D9756C0833F, 0x03F6F0098C402B99,
    0x316D07B43915200C, 0x5BC3D8C492F54BAD, 0xC6A5CA4ECD37A736, 0xA9E69492AB6842DD,
    0xDE6319EF8C76528B, 0x6837DBFCABA1AE31, 0x15DFA1AE00DAFB0C, 0x664D64B705ED3065,
    0x29BF56573AFF47B9, 0xF96AF3BE75DF9328, 0x3080ABF68C6615CB, 0x040622FA1DE4D9A4,
    0xB33D8F1B5709CD36, 0xE9424EA4BE13B523, 0x331AAAF0A8654FA5, 0xC1D20F3F0BCD785B,
    0x76F923048B7B7217, 0x8953A6C6E26E6F00, 0xEBEF584A9BB7DAC4, 0xBA66AACFCF761D02,
    0xD12DF1B1C1998C77, 0xADC3DA4886A05DF7, 0xF480C62FF0AC9AEC, 0xDDBC5C3F6DDED01F,
    0xC790B6DB2A3A25A3, 0x9AAF009353AD0457, 0xB6B42D297E804BA7, 0x07DA0EAA76A1597B,
    0x2A12162DB7DCFDE5, 0xFAFEDB89FDBE896C, 0x76E4FCA90670803E, 0x156E85FF87FD073E,
    0x2833676186182AEA, 0xBD4DAFE7B36E6D8F, 0x3967955BBF3148D7, 0x8416DF30432DC735,
    0x6125CE70C9B8CB30, 0xFD6CBFA200A4E46C, 0x05A0DD5A476F21D2, 0x1262845CB9496170,
    0xE0566B0152993755, 0x50B7D51EC4F1335F, 0x6E13E4305DA92E85, 0xC3B21D3632A1A4B7,
    0x08D4B1EA21F716E4, 0x698F77FF2780030C, 0x2D408DA0CD4F99A5, 0x20D3A2B30A5D2F42,
    0xF9B4CBDA11D0BE7D, 0xC1DB9BBD17AB81A2, 0xCA5C6A0817552E55, 0x0027F0147F8607E1,
    0x640B148D4196DEBE, 0x872AFDDAB6256B34, 0x897BFEF3059EBFB9, 0x4F6A68A82A4A5AC4,
    0x4FBCF82D985AD795, 0xC7F48D4D0DA63A20, 0x5F57A4B13F149538, 0x800120CC86DD71B6,
    0xDEC9F560BF11654D, 0x6B0701ACB08CD0C0, 0xB24855510EFB1EC3, 0x72953B06A33540C0,
    0x7BDC06CC45E0FA29, 0x4EC8CAD641F3E8DE, 0x647CD8649B31BED9, 0xC397A4D45877C5E3,
    0x6913DAF03C3ABA46, 0x18465F7555F5BDD2, 0xC6926E5D2EACED44, 0x0E423E1C87C461E9,
    0xFD29F3D6E7CA7C22, 0x35916FC5E0088DD7, 0xFFE26A6EC6FDB0C1, 0x0893745D7CB2AD6B,
    0x9D6ECD7B723E6A11, 0xC6A9CFF7DF7329BA, 0xC9B55100B70DB2E2, 0x24BA74607DE58AD8,
    0x742C150D0C188194, 0x667E162901767A9F, 0xBEFDFDEF4556367E, 0xD913D9ECB9BA8BFC,
    0x97C427A831C36EF1, 0x36C59456A8D8B5A8, 0xB40ECCCF2D891234, 0x576F89562CE3CE99,
    0xB920D6AA5E6B9C2A, 0x3ECC5F114A0BFDFB, 0xF4E16D3B8E2C86E2, 0x84D4E9A9B4FCD1EE,
    0xEFC9352E61392F44, 0x2138C8D91B0AFC81, 0x6A4AFBD81C2F84B4, 0x538C994ECC2254DC,
    0x552AD6C6C096190B, 0xB8701A649569605A, 0x26EE523F0F117F11, 0xB5F4F5CBFC2DBC34,
    0xEEBC34CC5DE8605E, 0xDD9B8E67EF3392B8, 0x17C99B5861BC57E1, 0xC68351103ED84871,
    0xDDDD1C2DA118AF46, 0x2C21D7F359987AD9, 0xC0549EFA864FFC06, 0x56AE79E536228922,
    0xAD38DC9367AAE855, 0x3826829BE7CAA40D, 0x51B133990ED7A948, 0x0569F0B265A7887F,
    0x974C8836D1F9B392, 0x214A827B21CF98DC, 0x9F405547DC3A74E1, 0x42EB67DF9DFE5FD4,
    0x5EA4677B7AACBAA2, 0xF65523882B55BA41, 0x086E59862A218347, 0x39E6E389D49EE540,
    0xFB49E956FFCA0F1C, 0x8A59C52BFA94C5C1, 0xD3CFC50FAE5ADB86, 0xC5476243853B8621,
    0x94792C8761107B4C, 0x2A1A2C8012BF4390, 0x2688893C78E4C4A8, 0x7BDBE5C23AC4EAF4,
    0x268A67F7BF920D2B, 0xA365B1933D0B7CBD, 0xDC51A463DD27DDE1, 0x6919949A9529A828,
    0xCE68B4ED09209F44, 0xCA984E638270237C, 0x7E32B90F8EF5A7E7, 0x561408F1212A9DB5,
    0x4D7E6F5119A5ABF9, 0xB5D6DF8261DD9602, 0x36169F3AC4A1A283, 0x6DED727A8D39A9B8,
    0x825C326B5B2746ED, 0x34007700D255F4FC, 0x4D59018071E0E13F, 0x89B295F364A8F1AE,
    0xA74B38FC4CEAB2BB, 0x47270BABC3A734BA, 0x6052DD34F8563AEB, 0x7E8A31BB365895B7,
};
constexpr int TwoOverPiWords = sizeof TwoOverPiBits / sizeof TwoOverPiBits[0];

// Bits i ... i + 63 of 2/pi after the point (i counted from 1), zero past the table.
std::uint64_t twoOverPiAt(int i) {
    const int position = i - 1;
    const int word = position / 64;
    const int offset = position % 64;
    const std::uint64_t first = word < TwoOverPiWords ? TwoOverPiBits[word] : 0;
    const std::uint64_t second = word + 1 < TwoOverPiWords ? TwoOverPiBits[word + 1] : 0;
    return offset == 0 ? first : (first << offset) | (second >> (64 - offset));
}

constexpr int ProductWords = 7;

// Bits [low, low + 127] of a number of ProductWords words (little-endian), zero outside.
Wide128 bitsAt(const std::uint64_t (&words)[ProductWords], int low) {
    Wide128 result = 0;
    for (int bit = 127; bit >= 0; --bit) {
        const int at = low + bit;
        const bool set =
            at >= 0 && at < 64 * ProductWords && ((words[at / 64] >> (at % 64)) & 1) != 0;
        result = (result << 1) | (set ? 1 : 0);
    }
    return result;
}

// Index of the highest set bit below `limit`, or -1.
int highestBitBelow(const std::uint64_t (&words)[ProductWords], int limit) {
    for (int at = limit - 1; at >= 0; --at) {
        if (at < 64 * ProductWords && ((words[at / 64] >> (at % 64)) & 1) != 0) {
            return at;
        }
    }
    return -1;
}

struct Reduced {
    Wide r;             // |r| <= pi/4
    unsigned quadrant;  // x = r + quadrant pi/2 modulo 2 pi
};

// x (finite, nonzero, positive) reduced by multiples of pi/2 with 384 bits of 2/pi around
// the argument's own bits (Payne and Hanek): the bits that would only add multiples of 4 to
// x 2/pi are skipped, and enough follow to leave over 128 correct bits even where x lies
// close to a multiple of pi/2.
Reduced reduced(SoftExtended x) {
    const SoftExtended::Unpacked u = x.unpacked();
    constexpr int WindowBits = 384;
    const int first = u.exponent - 1 > 1 ? u.exponent - 1 : 1;
    std::uint64_t window[6];
    for (int k = 0; k < 6; ++k) {
        window[5 - k] = twoOverPiAt(first + 64 * k);
    }
    std::uint64_t product[ProductWords] = {};
    for (int k = 0; k < 6; ++k) {
        const Wide128 partial = static_cast<Wide128>(window[k]) * u.mantissa + product[k];
        product[k] = static_cast<std::uint64_t>(partial);
        product[k + 1] = static_cast<std::uint64_t>(partial >> 64);
    }
    // x 2/pi = product 2^-fractionBits, modulo 4.
    const int fractionBits = first + WindowBits - 1 - u.exponent;
    unsigned quadrant = static_cast<unsigned>(bitsAt(product, fractionBits)) & 3u;
    const bool upperHalf =
        fractionBits - 1 < 64 * ProductWords &&
        ((product[(fractionBits - 1) / 64] >> ((fractionBits - 1) % 64)) & 1) != 0;
    if (upperHalf) {
        // The nearer multiple lies above: the fraction becomes 1 - f, negative.
        ++quadrant;
        unsigned carry = 1;
        for (std::uint64_t& w : product) {
            w = ~w + carry;
            carry = (carry != 0 && w == 0) ? 1 : 0;
        }
    }
    const int top = highestBitBelow(product, fractionBits);
    if (top < 0) {
        return {{}, quadrant & 3u};
    }
    const Wide fraction{upperHalf, top - fractionBits - 127, bitsAt(product, top - 127)};
    return {multiply(fraction, HalfPi), quadrant & 3u};
}

// sin r (or cos r) for |r| <= pi/4 from the series.
Wide sineSeries(const Wide& r, bool cosine) {
    const Wide r2 = multiply(r, r);
    Wide term = cosine ? One : r;
    Wide sum = term;
    for (std::uint64_t n = cosine ? 1 : 2; n < 100; n += 2) {
        term = negated(divideBySmall(multiply(term, r2), n * (n + 1)));
        sum = add(sum, term);
        if (negligible(term, sum.exponent)) {
            break;
        }
    }
    return sum;
}

SoftExtended sineOrCosine(SoftExtended x, bool cosine) {
    if (x.isNan()) {
        return SoftExtended::propagatedNan(x, x);
    }
    if (x.isInfinite()) {
        return SoftExtended::defaultNan();
    }
    if (x.isZero()) {
        return cosine ? SoftExtended(1) : x;
    }
    const Reduced red = reduced(soft_extended::fabs(x));
    // sin(r + q pi/2) and cos(r + q pi/2) by the quadrant.
    const unsigned quadrant = (red.quadrant + (cosine ? 1u : 0u)) & 3u;
    Wide value = sineSeries(red.r, quadrant % 2 == 1);
    if (quadrant >= 2) {
        value = negated(value);
    }
    if (!cosine && x.negative()) {
        value = negated(value);
    }
    if (value.mantissa == 0) {
        return SoftExtended::zero(false);
    }
    return extendedOf(value);
}

// x log2(e) = i + f with i whole, as glibc's expl and expm1l reduce it on the x87: log2(e)
// split into c0, exact with 16 bits, and c1, and f formed in steps of 64-bit arithmetic that
// keep it accurate. Then 2^f - 1 as f2xm1 gives it, taken as correctly rounded.
struct PowerOfTwoSplit {
    SoftExtended whole;          // i
    SoftExtended powerMinusOne;  // 2^f - 1
};

PowerOfTwoSplit splitPowerOfTwo(SoftExtended x) {
    constexpr SoftExtended Log2e = SoftExtended::fromBits(0x3FFF, 0xB8AA3B295C17F0BC);
    constexpr SoftExtended C0 = SoftExtended::fromBits(0x3FFF, 0xB8AA000000000000);
    constexpr SoftExtended C1 = SoftExtended::fromBits(0x3FED, 0xECA5705FC2EEFA20);
    const SoftExtended i = soft_extended::rint(x * Log2e);
    const SoftExtended xi = soft_extended::rint(x);
    SoftExtended f = C0 * xi - i;
    f = f + C0 * (x - xi);
    f = f + C1 * x;
    return {i, f.isZero() ? f : extendedOf(exponentialMinusOne(multiply(wideOf(f), Ln2)))};
}

// v 2^i as fscale gives it: exact but for a subnormal or overflowing result.
SoftExtended scaledByPowerOfTwo(SoftExtended v, SoftExtended i) {
    if (v.isZero()) {
        return v;
    }
    const SoftExtended::Unpacked u = v.unpacked();
    const long long exponent = u.exponent + static_cast<long long>(i);
    if (exponent > 20000) {
        return SoftExtended::infinity(u.negative);
    }
    if (exponent < -20000) {
        return SoftExtended::zero(u.negative);
    }
    return SoftExtended::rounded(u.negative, static_cast<int>(exponent), u.mantissa);
}

// e^x - 1 as glibc's expm1l: (2^f - 1) 2^i + (2^i - 1), for |x| < 64.
SoftExtended exponentialMinusOneOf(SoftExtended x) {
    if (x.isZero()) {
        return x;
    }
    const PowerOfTwoSplit split = splitPowerOfTwo(x);
    const SoftExtended scaled = scaledByPowerOfTwo(split.powerMinusOne, split.whole);
    return scaled + (scaledByPowerOfTwo(1, split.whole) - 1);
}

}  // namespace

namespace soft_extended {

SoftExtended exp(SoftExtended x) {
    if (x.isNan()) {
        return SoftExtended::propagatedNan(x, x);
    }
    if (x.isInfinite()) {
        return x.negative() ? SoftExtended::zero(false) : x;
    }
    if (x.exponent() < 0x3FBC) {
        return x + 1;  // below 2^-67, where the method would lose the last bit
    }
    if (x.exponent() > 0x400D) {
        return x.negative() ? SoftExtended::zero(false) : SoftExtended::infinity(false);
    }
    const PowerOfTwoSplit split = splitPowerOfTwo(x);
    return scaledByPowerOfTwo(split.powerMinusOne + 1, split.whole);
}

SoftExtended log(SoftExtended x) {
    if (x.isNan()) {
        return SoftExtended::propagatedNan(x, x);
    }
    if (x.isZero()) {
        return SoftExtended::infinity(true);
    }
    if (x.negative()) {
        return SoftExtended::positiveNan();
    }
    if (x.isInfinite()) {
        return x;
    }
    if (x == 1) {
        return SoftExtended::zero(false);
    }
    // glibc's logl is the x87's fyl2x with y = ln 2 as fldln2 loads it, rounded to 64 bits:
    // ln x times that constant over ln 2, rounded once.
    static const Wide Ln2Rounded{false, -128, makeWide128(0xB17217F7D1CF79AC, 0)};
    static const Wide LoadedOverTrue = divide(Ln2Rounded, Ln2);
    const SoftExtended result = extendedOf(multiply(logarithm(wideOf(x)), LoadedOverTrue));
    // fyl2x itself keeps only a few bits beyond the 64th: where that exact product lies
    // within some 0.03 units of a midpoint it may round the other way. The series of Si,
    // Ci and Ei sum the logarithms of the whole numbers up to 300, and magnify any such
    // difference, so these take the x87's own last bit.
    struct WholeNumberCorrection {
        int whole;
        int units;
    };
    static constexpr WholeNumberCorrection Corrections[] = {{3, 1},    {6, 1},   {70, 1},
                                                            {115, -1}, {261, 1}, {283, 1}};
    for (const WholeNumberCorrection& c : Corrections) {
        if (x == c.whole) {
            return SoftExtended::fromBits(
                result.signExponent(),
                result.mantissa() + static_cast<std::uint64_t>(static_cast<std::int64_t>(c.units)));
        }
    }
    return result;
}

SoftExtended sin(SoftExtended x) { return sineOrCosine(x, false); }

SoftExtended cos(SoftExtended x) { return sineOrCosine(x, true); }

SoftExtended atan(SoftExtended x) {
    if (x.isNan()) {
        return SoftExtended::propagatedNan(x, x);
    }
    if (x.isZero()) {
        return x;
    }
    if (x.isInfinite()) {
        return extendedOf(x.negative() ? negated(HalfPi) : HalfPi);
    }
    return extendedOf(arctangent(wideOf(x)));
}

// glibc's asinl is the ldbl-96 C code: a rational approximation below 1/2, and above it
// pi/2 - 2 asin(sqrt((1 - |x|)/2)) with the same approximation, in 64-bit steps. Its
// coefficients are glibc's (sysdeps/ieee754/ldbl-96/e_asinl.c: Copyright (C) 1993 Sun
// Microsystems, long double expansions Copyright (C) 2001 Stephen L. Moshier, LGPL-2.1+),
// since only the same numbers give the same bits.
SoftExtended asin(SoftExtended x) {
    if (x.isNan()) {
        return SoftExtended::propagatedNan(x, x);
    }
    constexpr SoftExtended HalfPiHigh = 0x1.921fb54442d1846ap+0_x87;
    constexpr SoftExtended HalfPiLow = -0x7.6733ae8fe47c65d8p-68_x87;
    constexpr SoftExtended QuarterPiHigh = 0xc.90fdaa22168c235p-4_x87;
    constexpr SoftExtended P[] = {-1.008714657938491626019651170502036851607E1_x87,
                                  2.331460313214179572063441834101394865259E1_x87,
                                  -1.863169762159016144159202387315381830227E1_x87,
                                  5.930399351579141771077475766877674661747E0_x87,
                                  -6.121291917696920296944056882932695185001E-1_x87,
                                  3.776934006243367487161248678019350338383E-3_x87};
    constexpr SoftExtended Q[] = {-6.052287947630949712886794360635592886517E1_x87,
                                  1.671229145571899593737596543114258558503E2_x87,
                                  -1.707840117062586426144397688315411324388E2_x87,
                                  7.870295154902110425886636075950077640623E1_x87,
                                  -1.568433562487314651121702982333303458814E1_x87};
    const auto numerator = [&](SoftExtended t) {
        return t * (P[0] + t * (P[1] + t * (P[2] + t * (P[3] + t * (P[4] + t * P[5])))));
    };
    const auto denominator = [&](SoftExtended t) {
        return Q[0] + t * (Q[1] + t * (Q[2] + t * (Q[3] + t * (Q[4] + t))));
    };
    // The exponent and the top 16 mantissa bits, as the C code compares them.
    const std::uint32_t top = (static_cast<std::uint32_t>(x.exponent()) << 16) |
                              static_cast<std::uint32_t>(x.mantissa() >> 48);
    if (top >= 0x3FFF8000) {
        if (soft_extended::fabs(x) == 1) {
            return x * HalfPiHigh + x * HalfPiLow;
        }
        return SoftExtended::positiveNan();
    }
    if (top < 0x3FFE8000) {
        if (top < 0x3FDE8000) {
            return x;
        }
        const SoftExtended t = x * x;
        return x + x * (numerator(t) / denominator(t));
    }
    SoftExtended t = (1 - soft_extended::fabs(x)) * 0.5;
    const SoftExtended p = numerator(t);
    const SoftExtended q = denominator(t);
    const SoftExtended s = soft_extended::sqrt(t);
    if (top >= 0x3FFEF999) {
        t = HalfPiHigh - (2.0 * (s + s * (p / q)) - HalfPiLow);
    } else {
        const SoftExtended w =
            SoftExtended::fromBits(s.signExponent(), s.mantissa() & 0xFFFFFFFF00000000);
        const SoftExtended c = (t - w * w) / (s + w);
        const SoftExtended r = p / q;
        const SoftExtended a = 2.0 * s * r - (HalfPiLow - 2.0 * c);
        const SoftExtended b = QuarterPiHigh - 2.0 * w;
        t = QuarterPiHigh - (a - b);
    }
    return x.negative() ? -t : t;
}

// glibc's acosl on the x87: fpatan of sqrt((1 - x)(1 + x)) and x, each step rounded to 64
// bits, fpatan taken as correctly rounded.
SoftExtended acos(SoftExtended x) {
    if (x.isNan()) {
        return soft_extended::fabs(SoftExtended::propagatedNan(x, x));  // glibc's drops the sign
    }
    if (soft_extended::fabs(x) > 1) {
        return SoftExtended::positiveNan();
    }
    const SoftExtended sine = soft_extended::sqrt((1 - x) * (1 + x));
    if (x.isZero()) {
        return extendedOf(HalfPi);
    }
    const Wide w = wideOf(x);
    Wide magnitude = w;
    magnitude.negative = false;
    const Wide angle = arctangent(divide(wideOf(sine), magnitude));
    return extendedOf(x.negative() ? subtract(Pi, angle) : angle);
}

// The hyperbolic functions as glibc's ldbl-96 C code composes them from expm1l and expl,
// each step rounded to 64 bits.
SoftExtended sinh(SoftExtended x) {
    if (x.isNan() || x.isZero() || x.isInfinite()) {
        return x.isNan() ? SoftExtended::propagatedNan(x, x) : x;
    }
    const SoftExtended h = x.negative() ? SoftExtended(-0.5) : SoftExtended(0.5);
    const SoftExtended a = soft_extended::fabs(x);
    const std::uint16_t e = x.exponent();
    if (e < 0x4003 || (e == 0x4003 && a.mantissa() <= 0xC800000000000000)) {  // |x| <= 25
        if (e < 0x3FDF) {
            return x;  // below 2^-32
        }
        const SoftExtended t = exponentialMinusOneOf(a);
        if (e < 0x3FFF) {
            return h * (2 * t - t * t / (t + 1));
        }
        return h * (t + t / (t + 1));
    }
    if (e < 0x400C || (e == 0x400C && a.mantissa() < 0xB17217F700000000)) {
        return h * soft_extended::exp(a);
    }
    // Where exp overflows: h e^(|x|/2) e^(|x|/2).
    const SoftExtended w = soft_extended::exp(SoftExtended(0.5) * a);
    return (h * w) * w;
}

SoftExtended cosh(SoftExtended x) {
    if (x.isNan()) {
        return SoftExtended::propagatedNan(x, x);
    }
    if (x.isInfinite()) {
        return SoftExtended::infinity(false);
    }
    const SoftExtended a = soft_extended::fabs(x);
    const std::uint16_t e = x.exponent();
    if (e < 0x3FFD || (e == 0x3FFD && a.mantissa() < 0xB17217F700000000)) {  // below ln 2 / 2
        const SoftExtended t = exponentialMinusOneOf(a);
        const SoftExtended w = t + 1;
        if (e < 0x3FBC) {
            return w;
        }
        return 1 + (t * t) / (w + w);
    }
    if (e < 0x4003 || (e == 0x4003 && a.mantissa() < 0xB000000000000000)) {  // below 22
        const SoftExtended t = soft_extended::exp(a);
        return SoftExtended(0.5) * t + SoftExtended(0.5) / t;
    }
    if (e < 0x400C || (e == 0x400C && a.mantissa() < 0xB170000000000000)) {
        return SoftExtended(0.5) * soft_extended::exp(a);
    }
    const SoftExtended w = soft_extended::exp(SoftExtended(0.5) * a);
    return (SoftExtended(0.5) * w) * w;
}

SoftExtended tanh(SoftExtended x) {
    if (x.isNan() || x.isZero()) {
        return x.isNan() ? SoftExtended::propagatedNan(x, x) : x;
    }
    const SoftExtended a = soft_extended::fabs(x);
    const std::uint16_t e = x.exponent();
    SoftExtended z = 1;
    if (e < 0x4003 || (e == 0x4003 && a.mantissa() < 0xB800000000000000)) {  // below 23
        if (e < 0x3FC8) {
            return x;  // below 2^-55
        }
        if (e >= 0x3FFF) {
            const SoftExtended t = exponentialMinusOneOf(2 * a);
            z = 1 - 2 / (t + 2);
        } else {
            const SoftExtended t = exponentialMinusOneOf(-2 * a);
            z = -t / (t + 2);
        }
    }
    return x.negative() ? -z : z;
}

}  // namespace soft_extended
