#include <cmath>
#include <span>

#include "fktint/special_functions.h"

// Ai and Bi together: rational approximations for large |x| (the coefficient
// tables of the airy routine of the Cephes Math Library 2.8, all digits kept),
// the Maclaurin series in between.

namespace {

constexpr long double AN[] = {3.46538101525629032477E-1L, 1.20075952739645805542E1L,
                              7.62796053615234516538E1L,  1.68089224934630576269E2L,
                              1.59756391350164413639E2L,  7.05360906840444183113E1L,
                              1.40264691163389668864E1L,  9.99999999999999995305E-1L};
constexpr long double AD[] = {5.67594532638770212846E-1L, 1.47562562584847203173E1L,
                              8.45138970141474626562E1L,  1.77318088145400459522E2L,
                              1.64234692871529701831E2L,  7.14778400825575695274E1L,
                              1.40959135607834029598E1L,  1.00000000000000000470E0L};
constexpr long double AFN[] = {
    -1.31696323418331795333E-1L, -6.26456544431912369773E-1L, -6.93158036036933542233E-1L,
    -2.79779981545119124951E-1L, -4.91900132609500318020E-2L, -4.06265923594885404393E-3L,
    -1.59276496239262096340E-4L, -2.77649108155232920844E-6L, -1.67787698489114633780E-8L};
constexpr long double AFD[] = {
    1.33560420706553243746E1L,  3.26825032795224613948E1L,  2.67367040941499554804E1L,
    9.18707402907259625840E0L,  1.47529146771666414581E0L,  1.15687173795188044134E-1L,
    4.40291641615211203805E-3L, 7.54720348287414296618E-5L, 4.51850092970580378464E-7L};
constexpr long double AGN[] = {
    1.97339932091685679179E-2L, 3.91103029615688277255E-1L, 1.06579897599595591108E0L,
    9.39169229816650230044E-1L, 3.51465656105547619242E-1L, 6.33888919628925490927E-2L,
    5.85804113048388458567E-3L, 2.82851600836737019778E-4L, 6.98793669997260967291E-6L,
    8.11789239554389293311E-8L, 3.41551784765923618484E-10L};
constexpr long double AGD[] = {9.30892908077441974853E0L,  1.98352928718312140417E1L,
                               1.55646628932864612953E1L,  5.47686069422975497931E0L,
                               9.54293611618961883998E-1L, 8.64580826352392193095E-2L,
                               4.12656523824222607191E-3L, 1.01259085116509135510E-4L,
                               1.17166733214413521882E-6L, 4.91834570062930015649E-9L};
constexpr long double BN16[] = {-2.53240795869364152689E-1L, 5.75285167332467384228E-1L,
                                -3.29907036873225371650E-1L, 6.44404068948199951727E-2L,
                                -3.82519546641336734394E-3L};
constexpr long double BD16[] = {-7.15685095054035237902E0L, 1.06039580715664694291E1L,
                                -5.23246636471251500874E0L, 9.57395864378383833152E-1L,
                                -5.50828147163549611107E-2L};

constexpr long double c1 = 0.3550280538878172L;  // Ai(0)
constexpr long double c2 = 0.2588194037928068L;  // -Ai'(0)
constexpr long double sqrt3 = 1.7320508075688772L;
constexpr long double sqpii = 0.5641895835477563L;  // 1/sqrt(pi)

// Polynomial with the given coefficients, highest power first.
long double polynomial(long double x, std::span<const long double> c) {
    long double p = 0;
    for (long double ck : c) {
        p = p * x + ck;
    }
    return p;
}

// The same with a leading coefficient 1 that the table does not store.
long double monicPolynomial(long double x, std::span<const long double> c) {
    long double p = 1;
    for (long double ck : c) {
        p = p * x + ck;
    }
    return p;
}

}  // namespace

void airyFunctions(double argument, double& ai, double& bi) {
    const long double x = argument;
    if (argument > 25.77) {
        ai = 0;
        bi = 1e10;
        return;
    }
    if (argument < -2.09) {
        long double t = std::sqrt(-x);
        const long double zeta = -2 * x * t / 3;
        t = std::sqrt(t);
        const long double k = sqpii / t;
        const long double z = 1 / zeta;
        const long double zz = z * z;
        const long double uf = 1 + zz * polynomial(zz, AFN) / monicPolynomial(zz, AFD);
        const long double ug = z * polynomial(zz, AGN) / monicPolynomial(zz, AGD);
        const long double theta = zeta + 0.7853981633974483L;
        const long double f = std::sin(theta);
        const long double g = std::cos(theta);
        ai = static_cast<double>(k * (f * uf - g * ug));
        bi = static_cast<double>(k * (g * uf + f * ug));
        return;
    }
    bool aiDone = false;
    if (argument > 2.09) {
        long double t = std::sqrt(x);
        const long double zeta = 2 * x * t / 3;
        const long double g = std::exp(zeta);
        t = std::sqrt(t);
        const long double k = 2 * t * g;
        const long double z = 1 / zeta;
        ai = static_cast<double>(sqpii * (polynomial(z, AN) / polynomial(z, AD)) / k);
        if (argument > 8.3203353) {
            const long double f = z * polynomial(z, BN16) / monicPolynomial(z, BD16);
            bi = static_cast<double>(sqpii * g * (1 + f) / t);
            return;
        }
        aiDone = true;
    }
    // Two independent series, f = 1 + x^3/3! + 1·4 x^6/6! + ... and
    // g = x + 2 x^4/4! + 2·5 x^7/7! + ..., until the relative step of f is small.
    // Within |x| <= 8.33 the terms fall factorially, and NaN ends the loop at once.
    long double f = 1;
    long double g = x;
    long double t = 1;
    long double uf = 1;
    long double ug = x;
    long double k = 1;
    const long double z = x * x * x;
    while (t > 5e-8L) {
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
        t = std::fabs(uf / f);
    }
    uf = c1 * f;
    ug = c2 * g;
    if (!aiDone) {
        ai = static_cast<double>(uf - ug);
    }
    bi = static_cast<double>(sqrt3 * (uf + ug));
}
