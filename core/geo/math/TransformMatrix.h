// zel::geo::TransformMatrix: a 2D affine transform in the host's
// orientation (y up). A point (x, y) maps to (x·a + y·c + tx, x·b + y·d + ty).
#pragma once

namespace zel::geo {

class Angle;

class TransformMatrix {
public:
    double a, b, c, d, tx, ty;

    TransformMatrix();
    TransformMatrix(double a, double b, double c, double d, double tx, double ty);
    TransformMatrix(const TransformMatrix& other);

    virtual ~TransformMatrix();
    virtual void setIdentity();
    virtual bool isIdentity() const;
    virtual void setTranslation(double dx, double dy);
    virtual void setRotation(const Angle& angle);
    virtual void setReflection(const Angle& angle);
    virtual void setScale(double sx, double sy);
    virtual void translate(double dx, double dy);
    virtual void rotate(const Angle& angle);
    virtual void reflect(const Angle& angle);
    virtual void scale(double sx, double sy);
    virtual void concat(const TransformMatrix& m);
    virtual double determinant() const;
    virtual bool isSingular() const;
    virtual bool invert(TransformMatrix& out) const;
    virtual bool operator==(const TransformMatrix& m) const;
    virtual bool operator!=(const TransformMatrix& m) const;
    virtual TransformMatrix& operator=(const TransformMatrix& m);
    virtual TransformMatrix operator*(const TransformMatrix& m) const;
    virtual TransformMatrix& operator*=(const TransformMatrix& m);

    // The product this × m (this applied first, then m).
    static TransformMatrix product(const TransformMatrix& l, const TransformMatrix& m);
    void setValues(double a, double b, double c, double d, double tx, double ty);
};

}  // namespace zel::geo
