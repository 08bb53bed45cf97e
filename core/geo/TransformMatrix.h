// zel::core::TransformMatrix: the public matrix value. The six
// numbers are public, authoritative fields; before every operation they are
// written into the owned zel::aip::TransformMatrix, and operations that change
// the matrix copy the implementation's values back.
#pragma once

namespace zel::aip {
class TransformMatrix;
}

namespace zel::core {

class Angle;

class TransformMatrix {
public:
    double a, b, c, d, tx, ty;

    TransformMatrix();
    TransformMatrix(const TransformMatrix& other);
    explicit TransformMatrix(const zel::aip::TransformMatrix& impl);  // TransformMatrixFromImpl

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

    // Implementation accessor: writes the six fields into the
    // implementation and returns it; the matrix keeps owning it.
    zel::aip::TransformMatrix* impl() const;

private:
    void pull();  // implementation -> fields

    zel::aip::TransformMatrix* impl_;
};

}  // namespace zel::core
