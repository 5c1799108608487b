// The written calculations of the perimeter and area lessons: the formula card in words and
// in numbers, the column addition of the sides and the column multiplication, laid out as a
// teacher writes them on squared paper (one grid step of 20 pixels a row).
#pragma once

#include "geometry/formula.h"
#include "geometry/writing.h"

// The formula card of an area lesson (figureType 1..9 in area mode) with its left and top
// edge at (x, y). mode 1: the formula in words, the part `highlight` in red (1 the heading,
// 2 the first factor, 3 the second, 4 the trapezium's height); mode 2: one line per step up
// to step `highlight`, the current step in red. a, b, c are the numbers of the steps in tenths.
TWriting FormulaCard(int figureType, int x, int y, int highlight, int a, int b, int c, int mode);
void ShowFormulaCard(int figureType, int x, int y, int highlight, int a, int b, int c, int mode);

// The sides as a column addition on the sheet's squares, one digit a square, the commas in one
// column and the signs after the numbers ("12 +", "3,5 =", as Italian schools write it): every
// segment when count is 0 (then with the total in red under a double line), else the first
// count segments.
TWriting ColumnSum(const TFormulaFigure& figure, int count);
void ShowColumnSum(const TFormulaFigure& figure, int count);

// a (tenths) times n as a column multiplication from row y, the last digits of the numbers in
// the square that ends at or after x; the circle exercise multiplies by 6,28 instead of n. The
// product keeps the decimals of both factors (4 x 6,28 = 25,12).
TWriting ColumnProduct(const TFormulaFigure& figure, int x, int y, int a, int n);
void ShowColumnProduct(const TFormulaFigure& figure, int x, int y, int a, int n);
