/*
 * Computes Ai(x) and Bi(x) in one call in extended precision and rounds each to double only at the
 * end. The argument picks the route. Above 25.77 fixed values are returned, and below -2.09 both
 * functions come from an oscillating form built on the AFN/AFD and AGN/AGD ratios. Above 2.09 Ai
 * comes from the AN/AD ratio, and Bi comes from BN16/BD16 above 8.3203353. Every other case falls
 * through to the power series, which supplies Bi and, when no branch set it, Ai as well.
 */
#include <cmath>
#include <span>

#include "fktint/extended.h"
#include "fktint/special_functions.h"

// Ai and Bi together: rational approximations for large |x| (the coefficient
// tables of the airy routine of the Cephes Math Library 2.8, all digits kept),
// the Maclaurin series in between.

namespace {

constexpr Extended AN[] = {XL(3.46538101525629032477E-1), XL(1.20075952739645805542E1),
                              XL(7.62796053615234516538E1),  XL(1.68089224934630576269E2),
                              XL(1.59756391350164413639E2),  XL(7.05360906840444183113E1),
                              XL(1.40264691163389668864E1),  XL(9.99999999999999995305E-1)};
constexpr Extended AD[] = {XL(5.67594532638770212846E-1), XL(1.47562562584847203173E1),
                              XL(8.45138970141474626562E1),  XL(1.77318088145400459522E2),
                              XL(1.64234692871529701831E2),  XL(7.14778400825575695274E1),
                              XL(1.40959135607834029598E1),  XL(1.00000000000000000470E0)};
constexpr Extended AFN[] = {
    -XL(1.31696323418331795333E-1), -XL(6.26456544431912369773E-1), -XL(6.93158036036933542233E-1),
    -XL(2.79779981545119124951E-1), -XL(4.91900132609500318020E-2), -XL(4.06265923594885404393E-3),
    -XL(1.59276496239262096340E-4), -XL(2.77649108155232920844E-6), -XL(1.67787698489114633780E-8)};
constexpr Extended AFD[] = {
    XL(1.33560420706553243746E1),  XL(3.26825032795224613948E1),  XL(2.67367040941499554804E1),
    XL(9.18707402907259625840E0),  XL(1.47529146771666414581E0),  XL(1.15687173795188044134E-1),
    XL(4.40291641615211203805E-3), XL(7.54720348287414296618E-5), XL(4.51850092970580378464E-7)};
constexpr Extended AGN[] = {
    XL(1.97339932091685679179E-2), XL(3.91103029615688277255E-1), XL(1.06579897599595591108E0),
    XL(9.39169229816650230044E-1), XL(3.51465656105547619242E-1), XL(6.33888919628925490927E-2),
    XL(5.85804113048388458567E-3), XL(2.82851600836737019778E-4), XL(6.98793669997260967291E-6),
    XL(8.11789239554389293311E-8), XL(3.41551784765923618484E-10)};
constexpr Extended AGD[] = {XL(9.30892908077441974853E0),  XL(1.98352928718312140417E1),
                               XL(1.55646628932864612953E1),  XL(5.47686069422975497931E0),
                               XL(9.54293611618961883998E-1), XL(8.64580826352392193095E-2),
                               XL(4.12656523824222607191E-3), XL(1.01259085116509135510E-4),
                               XL(1.17166733214413521882E-6), XL(4.91834570062930015649E-9)};
constexpr Extended BN16[] = {-XL(2.53240795869364152689E-1), XL(5.75285167332467384228E-1),
                                -XL(3.29907036873225371650E-1), XL(6.44404068948199951727E-2),
                                -XL(3.82519546641336734394E-3)};
constexpr Extended BD16[] = {-XL(7.15685095054035237902E0), XL(1.06039580715664694291E1),
                                -XL(5.23246636471251500874E0), XL(9.57395864378383833152E-1),
                                -XL(5.50828147163549611107E-2)};

// c1 and c2 weight the two series at the end: Ai = c1·f − c2·g and Bi = sqrt3·(c1·f + c2·g).
constexpr Extended c1 = XL(0.3550280538878172);  // Ai(0)
constexpr Extended c2 = XL(0.2588194037928068);  // -Ai'(0)
constexpr Extended sqrt3 = XL(1.7320508075688772);
constexpr Extended sqpii = XL(0.5641895835477563);  // 1/sqrt(pi)

// Polynomial with the given coefficients, highest power first.
Extended polynomial(Extended x, std::span<const Extended> c) {
    // Horner's rule: for c = {2, 3, 5} p runs 2, 2x + 3, 2x² + 3x + 5.
    Extended p = 0;
    for (Extended ck : c) {
        p = p * x + ck;
    }
    return p;
}

// The same with a leading coefficient 1 that the table does not store.
Extended monicPolynomial(Extended x, std::span<const Extended> c) {
    // Starting at 1 puts the unstored leading 1 in front: for c = {3, 5} p runs x + 3, then x² +
    // 3x + 5.
    Extended p = 1;
    for (Extended ck : c) {
        p = p * x + ck;
    }
    return p;
}

}  // namespace

void airyFunctions(double argument, double& ai, double& bi) {
    const Extended x = argument;
    // Beyond 25.77 the values are set without any computation.
    if (argument > 25.77) {
        ai = 0;
        bi = 1e10;
        return;
    }
    if (argument < -2.09) {
        // For x = −4: t = 2, zeta = 16/3, then t = √2 ≈ 1.414, k ≈ 0.5642 / 1.414 ≈ 0.399 and z =
        // 3/16.
        Extended t = extended::sqrt(-x);
        const Extended zeta = -2 * x * t / 3;
        t = extended::sqrt(t);
        const Extended k = sqpii / t;
        const Extended z = 1 / zeta;
        const Extended zz = z * z;
        // Both correction factors are ratios in zz = 1/zeta², with ug carrying one extra factor z.
        const Extended uf = 1 + zz * polynomial(zz, AFN) / monicPolynomial(zz, AFD);
        const Extended ug = z * polynomial(zz, AGN) / monicPolynomial(zz, AGD);
        // The added constant is π/4, so f and g are the sine and cosine of zeta + π/4.
        const Extended theta = zeta + XL(0.7853981633974483);
        const Extended f = extended::sin(theta);
        const Extended g = extended::cos(theta);
        ai = static_cast<double>(k * (f * uf - g * ug));
        bi = static_cast<double>(k * (g * uf + f * ug));
        return;
    }
    bool aiDone = false;
    if (argument > 2.09) {
        // For x = 9: t = 3, zeta = 18, g = e¹⁸, t becomes √3 and k = 2·√3·e¹⁸, so Ai shrinks as
        // e⁻¹⁸ while Bi grows as e¹⁸.
        Extended t = extended::sqrt(x);
        const Extended zeta = 2 * x * t / 3;
        const Extended g = extended::exp(zeta);
        t = extended::sqrt(t);
        const Extended k = 2 * t * g;
        const Extended z = 1 / zeta;
        ai = static_cast<double>(sqpii * (polynomial(z, AN) / polynomial(z, AD)) / k);
        // Between 2.09 and 8.3203353 only Ai is final here; aiDone makes the series below supply
        // Bi without overwriting Ai.
        if (argument > 8.3203353) {
            const Extended f = z * polynomial(z, BN16) / monicPolynomial(z, BD16);
            bi = static_cast<double>(sqpii * g * (1 + f) / t);
            return;
        }
        aiDone = true;
    }
    // Two independent series, f = 1 + x^3/3! + 1·4 x^6/6! + ... and
    // g = x + 2 x^4/4! + 2·5 x^7/7! + ..., until the relative step of f is small.
    // Within |x| <= 8.33 the terms fall factorially, and NaN ends the loop at once.
    Extended f = 1;
    // f and g start at their first terms 1 and x, with uf and ug holding the latest term of each
    // and k the running factorial index.
    Extended g = x;
    Extended t = 1;
    Extended uf = 1;
    Extended ug = x;
    Extended k = 1;
    const Extended z = x * x * x;
    // Each pass advances k by three, turning uf from x³ⁿ⁻³/… into the next term and ug likewise.
    // On the first pass uf = x³/(2·3) = x³/3! and ug = x·x³/(3·4) = 2x⁴/4!. On the second pass uf
    // = x⁶/(5·6·2·3) = x⁶/180 = 1·4·x⁶/6!.
    while (t > XL(5e-8)) {
        uf *= z;
        k += 1;
        uf /= k;
        ug *= z;
        k += 1;
        ug /= k;
        uf /= k;
        f += uf;
        k += 1;
        ug /= k;
        g += ug;
        // The stop test looks only at f's step relative to f, so g is summed for exactly as many
        // terms as f.
        t = extended::fabs(uf / f);
    }
    uf = c1 * f;
    ug = c2 * g;
    // An Ai already taken from the large-x ratio is kept; only Bi uses the series there.
    if (!aiDone) {
        ai = static_cast<double>(uf - ug);
    }
    bi = static_cast<double>(sqrt3 * (uf + ug));
}
