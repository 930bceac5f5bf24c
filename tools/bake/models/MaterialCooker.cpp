// A <material> and a <shader> are shipped as they are written.
#include "bake/Cooker.h"

namespace spire {
namespace {

void CookAsWritten(const Element& source, BundleBuilder& bundle) {
    bundle.AddXml(source, bundle.NameOf(source), source.name);
}

const RegisterCooker s_Material("material", CookAsWritten);
const RegisterCooker s_Shader("shader", CookAsWritten);

} // namespace
} // namespace spire
