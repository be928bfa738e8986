/*
 * Complex arithmetic, polar conversion and text for TKelComplex, all in Extended precision.
 * ComplexMagnitude and ComplexAngle feed the polar text form, and PolarToComplex goes the other
 * way. ComplexDivide is the one routine here that raises, and only when the divisor's squared
 * magnitude is exactly 0. The three text routines pass each part separately through
 * FloatToFixedText, so each part follows the same format switches.
 */
#include "values/KelQalComplex.h"
#include "platform/KelTr.h"

#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelExceptions.h"

#include <cmath>
#include <numbers>

namespace kel {

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;
constexpr Extended TwoPi = 2 * std::numbers::pi_v<Extended>;

} // namespace

Extended ComplexMagnitude(const TKelComplex &Z) { return Hypotenuse(Z.Real, Z.Imaginary); }

// The angle lies in [0, 2π). Points on the axes are returned directly: zero gives 0 and -i gives
// 3π/2.
Extended ComplexAngle(const TKelComplex &Z) {
  if (Z.Real == 0) {
    if (Z.Imaginary > 0) return Pi / 2;
    return Z.Imaginary < 0 ? 3 * Pi / 2 : 0;
  }
  if (Z.Imaginary == 0) return Z.Real > 0 ? 0 : Pi;
  // Off the axes, ArcTanXY's result is shifted by π or 2π, chosen by its sign and the sign of the
  // imaginary part.
  const Extended t = ArcTanXY(Z.Real, Z.Imaginary);
  if (t >= 0 && Z.Imaginary >= 0) return t;
  if (t < 0 && Z.Imaginary < 0) return t + TwoPi;
  return t + Pi;
}

TKelComplex PolarToComplex(Extended Magnitude, Extended Angle) {
  Extended s, c;
  SafeSinCos(Angle, s, c);
  // Taking the absolute value drops the magnitude's sign; Angle alone gives the direction.
  const Extended m = std::fabs(Magnitude);
  return {m * c, m * s};
}

TKelComplex ComplexAdd(const TKelComplex &A, const TKelComplex &B) {
  return {A.Real + B.Real, A.Imaginary + B.Imaginary};
}

TKelComplex ComplexSubtract(const TKelComplex &A, const TKelComplex &B) {
  return {A.Real - B.Real, A.Imaginary - B.Imaginary};
}

TKelComplex ComplexMultiply(const TKelComplex &A, const TKelComplex &B) {
  return {A.Real * B.Real - A.Imaginary * B.Imaginary, A.Real * B.Imaginary + A.Imaginary * B.Real};
}

TKelComplex ComplexDivide(const TKelComplex &A, const TKelComplex &B) {
  const Extended d = B.Real * B.Real + B.Imaginary * B.Imaginary;
  // Only an exactly zero squared magnitude raises; tiny divisors still divide.
  if (d == 0) throw EMathError(TKelTr::tr("Complex Division by Zero"));
  return {(A.Real * B.Real + A.Imaginary * B.Imaginary) / d,
          (A.Imaginary * B.Real - A.Real * B.Imaginary) / d};
}

TKelComplex ComplexConjugate(const TKelComplex &Z) { return {Z.Real, -Z.Imaginary}; }

bool ComplexEqual(const TKelComplex &A, const TKelComplex &B) {
  return A.Real == B.Real && A.Imaginary == B.Imaginary;
}

QString ComplexToXYText(const TKelComplex &Z, uint8_t Decimals, const TKelFormat &F) {
  // The sign goes between the parts, and the imaginary part after "i" is always written as its
  // magnitude.
  if (Z.Imaginary >= 0)
    return FloatToFixedText(Z.Real, Decimals, F) + QStringLiteral(" + i") +
           FloatToFixedText(Z.Imaginary, Decimals, F);
  return FloatToFixedText(Z.Real, Decimals, F) + QStringLiteral(" - i") +
         FloatToFixedText(-Z.Imaginary, Decimals, F);
}

QString ComplexToPairText(const TKelComplex &Z, uint8_t Decimals, const TKelFormat &F) {
  return u'(' + FloatToFixedText(Z.Real, Decimals, F) + QStringLiteral(", ") +
         FloatToFixedText(Z.Imaginary, Decimals, F) + u')';
}

QString ComplexToPolarPairText(const TKelComplex &Z, uint8_t Decimals, const TKelFormat &F) {
  return u'(' + FloatToFixedText(ComplexMagnitude(Z), Decimals, F) + QStringLiteral(", ") +
         FloatToFixedText(ComplexAngle(Z), Decimals, F) + u')';
}

} // namespace kel
