/*
 * Builds, combines, applies and inverts transforms stored as m[column][row]. TRS and Perspective
 * fill a matrix, operator* chains two of them, and the Multiply methods apply the result to points
 * or directions. MultiplyPoint joins the affine part from MultiplyPoint3x4 with the divisor from
 * MultiplyPointW.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

// The first three columns are the axes, scaled and then turned by r, so a point is scaled, rotated
// and moved in that order. With no turn, s.x = 2 and t.x = 5, x = 1 lands at 7.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    out.m[0][0] = cx.x;
    out.m[0][1] = cx.y;
    out.m[0][2] = cx.z;
    out.m[0][3] = 0;
    out.m[1][0] = cy.x;
    out.m[1][1] = cy.y;
    out.m[1][2] = cy.z;
    out.m[1][3] = 0;
    out.m[2][0] = cz.x;
    out.m[2][1] = cz.y;
    out.m[2][2] = cz.z;
    out.m[2][3] = 0;
    out.m[3][0] = t.x;
    out.m[3][1] = t.y;
    out.m[3][2] = t.z;
    out.m[3][3] = 1;
    return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float n, float f) {
    Matrix4x4 out;
    float cot = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    // A new matrix starts as the identity; a 1 left in m[3][3] would make w equal z + 1 instead of
    // z.
    for (auto& col : out.m)
        for (float& v : col)
            v = 0.0f;
    out.m[0][0] = cot / aspect;
    out.m[1][1] = cot;
    // With n = 1 and f = 3 this is 2 and m[3][2] is -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3
    // / 3 = 1. n and f must differ.
    out.m[2][2] = (f + n) / (f - n);
    out.m[2][3] = 1.0f;
    out.m[3][2] = -2.0f * f * n / (f - n);
    return out;
}

// The right operand acts first: (A * B) * p equals A * (B * p).
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += m[k][r] * o.m[c][k];
            out.m[c][r] = sum;
        }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

float Matrix4x4::MultiplyPointW(Vector3 p) const {
    return m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 v = MultiplyPoint3x4(p);
    float w = MultiplyPointW(p);
    return w != 0.0f ? v / w : v;
}

// Leaves out the fourth column, so translation does not affect directions.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan on a copy; a singular matrix gives the zero matrix.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = Get(r, c);
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        // Taking the largest entry as pivot keeps rounding small and handles a zero on the
        // diagonal, which invertible matrices can have.
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (std::fabs(a[pivot][col]) < 1e-12f) {
            Matrix4x4 zero;
            for (auto& c : zero.m)
                for (float& v : c)
                    v = 0.0f;
            return zero;
        }
        if (pivot != col)
            for (int c = 0; c < 8; ++c)
                std::swap(a[col][c], a[pivot][c]);
        // Taken before the loop, which overwrites a[col][col] with 1.
        float inv = 1.0f / a[col][col];
        for (int c = 0; c < 8; ++c)
            a[col][c] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            // Copied first, because the loop below turns a[r][col] itself into 0.
            float f = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.Set(r, c, a[r][c + 4]);
    return out;
}
