#pragma once
// The few maths functions whose results must agree bit for bit on every build.
// Angles are in degrees.

// pow in double precision.
double RaiseToPower(double base, double exponent);
// The angle times pi/180 (both single precision, product in single precision),
// widened to double; the double sine or cosine, narrowed to single precision.
float SineDegrees(float degrees);
float CosineDegrees(float degrees);
