// The one rounding rule of the geometry: every computed coordinate, radius, length and area
// becomes an integer through RoundNearest, so that the program's figures and measures agree
// with each other to the pixel and to the last digit.
#pragma once

// Truncates toward zero, then steps one unit away from zero when the first decimal digit is 5
// or more. Only that digit decides: 2.46 gives 2, 2.5 gives 3, −2.5 gives −3, −0.4 gives 0.
// Values beyond the int range give the nearest int; NaN gives 0.
int RoundNearest(double v);
