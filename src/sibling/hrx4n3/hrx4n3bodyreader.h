#pragma once
// The reading IO of the HRX_4N3 body walk (hrx4n3bodywalk.h): that of K506TR, and the
// fields the tree does not take consumed by their form.

#include "files/bodystream.h"
#include "sibling/k506tr/k506trbodyreader.h"

namespace hrx::hrx4n3 {

class BodyReadIO : public k506tr::BodyReadIO {
public:
    explicit BodyReadIO(BodyReader& r) : k506tr::BodyReadIO(r), r_(r) {}

    void skip(FieldForm f) {
        if (f.isText())
            r_.takeText(f);
        else
            r_.takeNumber(f);
    }

private:
    BodyReader& r_;
};

} // namespace hrx::hrx4n3
