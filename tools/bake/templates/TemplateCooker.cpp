// A <node> or <rect> at the top of a bundle is a template.
#include "bake/Cooker.h"
#include "bake/models/ModelCooker.h"
#include "engine/scene/Template.h"

namespace spire {
namespace {

void CookTemplate(const Element& source, BundleBuilder& bundle) {
    const std::string name = bundle.NameOf(source);
    Element root = source;
    root.Set("name", name);
    CookModels(root, bundle);
    bundle.AddXml(root, name, Template::kKind);
}

const RegisterCooker s_Node("node", CookTemplate);
const RegisterCooker s_Rect("rect", CookTemplate);

} // namespace
} // namespace spire
