#include <cmath>

#include "fktint/extended.h"
#include "fktint/special_functions.h"

// sn, cn and dn by the descending Landen transformation driven by the
// arithmetic-geometric mean (as in Numerical Recipes' sncndn). The mean is
// stopped once |a - b| <= 0.0003 a; it converges quadratically, so at most
// 13 levels are kept.
void jacobiElliptic(double argument, double complementaryParameter, double& sn, double& cn,
                    double& dn) {
    constexpr int maxLevels = 13;
    constexpr Extended accuracy = XL(0.0003);
    Extended em[maxLevels];
    Extended en[maxLevels];
    Extended emc = complementaryParameter;
    Extended a = 1;
    Extended c = 0;
    Extended d = 1;
    int levels = maxLevels;
    for (int i = 0; i < maxLevels; ++i) {
        em[i] = a;
        emc = extended::sqrt(emc);
        en[i] = emc;
        c = (a + emc) / 2;
        if (extended::fabs(a - emc) <= accuracy * a) {
            levels = i + 1;
            break;
        }
        emc *= a;
        a = c;
    }
    const Extended u = c * argument;
    Extended s = extended::sin(u);
    Extended k = extended::cos(u);
    if (s != 0) {
        a = k / s;
        c *= a;
        for (int ii = levels - 1; ii >= 0; --ii) {
            const Extended b = em[ii];
            a *= c;
            c *= d;
            d = (en[ii] + a) / (b + a);
            a = c / b;
        }
        a = 1 / extended::sqrt(c * c + 1);
        s = s >= 0 ? a : -a;
        k = c * s;
    }
    sn = static_cast<double>(s);
    cn = static_cast<double>(k);
    dn = static_cast<double>(d);
}
