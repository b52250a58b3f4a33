#pragma once

#include "fktint/extended.h"
// The elementary rows of the function table, one routine per formula name (or pair of
// synonyms). Each takes the evaluated argument t, computes in Extended, returns the
// value rounded to double and sets EvalStatus where its guard says so.

// Powers, roots, exponentials and logarithms.
double squareRow(double t);            // SQR
double squareRootRow(double t);        // SQRT, WURZEL
double cubeRootRow(double t);          // WURZEL3, W3
double fourthRootRow(double t);        // WURZEL4, W4
double rootOfOrderPRow(double t);      // WP
double exponentialRow(double t);       // EXP, EHOCH
double powerOfPRow(double t);          // EXPP
double naturalLogarithmRow(double t);  // LN
double decimalLogarithmRow(double t);  // LG
double binaryLogarithmRow(double t);   // LD
double logarithmToBasePRow(double t);  // LOG

// Trigonometric functions; the degree versions take t in degrees.
double sineRow(double t);              // SIN
double cosineRow(double t);            // COS
double tangentRow(double t);           // TAN
double cotangentRow(double t);         // COT
double secantRow(double t);            // SEC
double cosecantRow(double t);          // CSC
double sineDegreesRow(double t);       // SINW
double cosineDegreesRow(double t);     // COSW
double tangentDegreesRow(double t);    // TANW
double cotangentDegreesRow(double t);  // COTW
double arcsineRow(double t);           // ARCSIN
double arccosineRow(double t);         // ARCCOS
double arctangentRow(double t);        // ARCTAN
double arccotangentRow(double t);      // ARCCOT
double arcsecantRow(double t);         // ARCSEC
double angleOfTangentRow(double t);    // ARCTANW
double angleOfSineRow(double t);       // ARCSINW

// Hyperbolic functions and their inverses.
double hyperbolicSineRow(double t);     // SINH
double hyperbolicCosineRow(double t);   // COSH
double hyperbolicTangentRow(double t);  // TANH
double areaSineRow(double t);           // ARSINH
double areaCosineRow(double t);         // ARCOSH
double areaTangentRow(double t);        // ARTANH

// Rounding, sign and steps.
double integerPartRow(double t);     // INT
double fractionalPartRow(double t);  // FRAC
double signRow(double t);            // SGN, VORZEICHEN
double heavisideRow(double t);       // HEAVISIDE

// Probability.
double gaussDensityRow(double t);       // GAUSS
double gaussDistributionRow(double t);  // GSUMME
double monteCarloRow(double t);         // MCARLO
