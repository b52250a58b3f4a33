#pragma once
// Special functions of the formula language: gamma and beta, Bessel J0/J1,
// sine/cosine/exponential integrals, Airy functions, Jacobi elliptic functions
// and Euler's totient. Each computes internally in Extended and returns a double.

#include "fktint/extended.h"
#include "fktint/function_names.h"

// Gamma of x (recurrence into [1, 2] and an eight-term polynomial);
// for 0, a negative integer or x > 43 sets EvalStatus = StatusLimited and returns 0.
double gammaFunction(double x);
// ln Gamma(x) (six-term Lanczos series); on failure returns 0 and sets failed,
// never writes EvalStatus.
double logGamma(double x, bool& failed);
// Beta of x and p through gammaFunction; 0 with EvalStatus = StatusLimited when one of the
// three gamma values fails.
double betaFunction(double x, double p);

// What the special-function selector computes.
enum class SpecialKind { LogGamma = 2, BesselJ0 = 4, BesselJ1 = 5 };
// The selector: clears EvalStatus, computes the kind, sets error when it fails.
double specialFunction(SpecialKind kind, double x, bool& error);

double besselJ0(double x);
double besselJ1(double x);

// The series integrals: 0 with EvalStatus = StatusDomainError outside 0 < x < 50 (Ei: 40).
double sineIntegral(double x);
double cosineIntegral(double x);
double exponentialIntegral(double x);
// Ai(x) and Bi(x) together, for every x; never writes EvalStatus.
void airyFunctions(double x, double& ai, double& bi);

// sn, cn, dn of u for the complementary parameter emc = 1 - k^2 (0 < emc <= 1).
void jacobiElliptic(double u, double emc, double& sn, double& cn, double& dn);
// Number of integers in 1..n-1 coprime to n = x rounded half to even (1 for n = 1);
// for n outside 1..10000 sets EvalStatus = StatusSyntaxError and returns 0.
double eulerPhi(double x);
// Greatest common divisor of two non-negative integers.
long long gcd(long long a, long long b);

// Function numbers (positions in FunctionNames) of the special-function rows.
namespace special_function_number {
inline constexpr int SI = functionNumber("SI");
inline constexpr int GAMMA = functionNumber("GAMMA");
inline constexpr int CI = functionNumber("CI");
inline constexpr int EI = functionNumber("EI");
inline constexpr int BETA = functionNumber("BETA");
inline constexpr int BESSJ0 = functionNumber("BESSJ0");
inline constexpr int BESSJ1 = functionNumber("BESSJ1");
inline constexpr int GAMMALN = functionNumber("GAMMALN");
inline constexpr int SN = functionNumber("SN");
inline constexpr int CN = functionNumber("CN");
inline constexpr int DN = functionNumber("DN");
inline constexpr int EULERPHI = functionNumber("EULERPHI");
inline constexpr int AI = functionNumber("AI");
inline constexpr int BI = functionNumber("BI");
}  // namespace special_function_number

// Value of the function-table row for a special function with argument t,
// applying that row's status rules; number is one of special_function_number
// (any other number gives 0 with EvalStatus = StatusSyntaxError, as an unknown function).
double callSpecialFunction(int number, double t);
