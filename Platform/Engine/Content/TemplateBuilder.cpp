/*
 * Turns template or scene JSON into object trees in two passes. BuildObject makes the objects and
 * their components and queues each component's JSON in pending_; Build then reads the fields, when
 * ResolveObject can find every object built. A bad entry or value is logged and skipped while the
 * rest goes on. The queue points into the caller's JSON, which must stay alive and unchanged until
 * Build returns. roots_ and pending_ are not emptied afterwards, so a builder is meant for one
 * Build call.
 */
#include "Platform/Engine/Content/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/JsonValues.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/ComponentRegistry.h"

namespace engine {

namespace {

const nlohmann::json* Member(const nlohmann::json& j, const char* key) {
  // On JSON that is not an object find also gives end(), so a component entry such as 5 is
  // reported as having no "type".
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

}  // namespace

std::vector<std::unique_ptr<Object>> TemplateBuilder::Build(const std::vector<const nlohmann::json*>& roots) {
  std::vector<std::unique_ptr<Object>> built;
  for (const auto* json : roots) {
    if (!json->is_object()) {
      Error("an object entry is not a JSON object");
      continue;
    }
    built.push_back(BuildObject(*json, nullptr));
    // The raw pointer stays good when the vector grows or is returned, since only the unique_ptr
    // moves, not the object.
    roots_.push_back(built.back().get());
  }
  for (const auto& p : pending_) {
    current_ = p.object;
    const auto* type = engine_.Components().Find(*p.component);
    for (const auto& [key, value] : p.json->items()) {
      // BuildObject has already used these two; without the skip they would be logged as unknown
      // fields.
      if (key == "type" || key == "enabled") continue;
      const FieldInfo* field = nullptr;
      if (type) {
        for (const auto& f : type->fields.Fields()) {
          if (f.name == key) field = &f;
        }
      }
      if (!field) {
        Error("component " + std::string(p.component->TypeName()) + " has no field \"" + key + "\"");
        continue;
      }
      // The builder passes itself as the FieldReader, which is how a field's reader gets at
      // ResolveObject, Content and Error.
      if (!field->read(*p.component, value, *this)) {
        Error("field \"" + key + "\" of " + std::string(p.component->TypeName()) + " has a value of the wrong kind");
      }
    }
  }
  current_ = nullptr;
  return built;
}

std::unique_ptr<Object> TemplateBuilder::BuildObject(const nlohmann::json& json, Object* parent) {
  std::string name = "Object";
  if (const auto* n = Member(json, "name"); n && n->is_string()) name = n->get<std::string>();
  auto object = std::unique_ptr<Object>(new Object(engine_, name));
  Object* o = object.get();
  o->parent_ = parent;
  // Set before the other keys are read, so that their errors are logged against this object.
  current_ = o;
  if (const auto* v = Member(json, "active"); v && v->is_boolean()) o->activeSelf_ = v->get<bool>();
  if (const auto* v = Member(json, "layer"); v && v->is_number_integer()) o->layer_ = v->get<int>();
  auto vec3 = [&](const char* key, Vec3& out) {
    // A missing key is no error and leaves the object's default in place.
    if (const auto* v = Member(json, key); v && !ReadVec3(out, *v)) Error(std::string("\"") + key + "\" is not [x, y, z]");
  };
  vec3("position", o->position_);
  vec3("rotation", o->rotation_);
  vec3("scale", o->scale_);
  if (const auto* rect = Member(json, "rect"); rect && rect->is_object()) {
    auto vec2 = [&](const char* key, Vec2& out) {
      if (const auto* v = Member(*rect, key); v && !ReadVec2(out, *v)) Error(std::string("rect \"") + key + "\" is not [x, y]");
    };
    vec2("anchorMin", o->rect_.anchorMin);
    vec2("anchorMax", o->rect_.anchorMax);
    vec2("pivot", o->rect_.pivot);
    vec2("size", o->rect_.sizeDelta);
  }
  if (const auto* comps = Member(json, "components"); comps && comps->is_array()) {
    for (const auto& cj : *comps) {
      const auto* type = Member(cj, "type");
      if (!type || !type->is_string()) {
        Error("a component without a \"type\"");
        continue;
      }
      auto c = engine_.Components().Create(type->get<std::string>());
      if (!c) {
        Error("unknown component type \"" + type->get<std::string>() + "\"");
        continue;
      }
      if (const auto* en = Member(cj, "enabled"); en && en->is_boolean()) c->enabled_ = en->get<bool>();
      Component* raw = c.get();
      o->Attach(std::move(c));
      // Only queued here: a field may refer to an object that comes later in the JSON.
      pending_.push_back({raw, &cj, o});
    }
  }
  if (const auto* children = Member(json, "children"); children && children->is_array()) {
    for (const auto& child : *children) {
      if (!child.is_object()) {
        Error("a child entry is not a JSON object");
        continue;
      }
      o->children_.push_back(BuildObject(child, o));
      // The call above left current_ on the child or one of its descendants, and later errors
      // belong to this object again.
      current_ = o;
    }
  }
  return object;
}

Object* TemplateBuilder::ResolveObject(std::string_view path) const {
  if (roots_.empty()) return nullptr;
  if (roots_.size() == 1 && (path.empty() || path == ".")) return roots_.front();
  if (roots_.size() == 1) return roots_.front()->Find(path);
  // In a scene the first name is a root's.
  auto slash = path.find('/');
  // Without a slash this takes the whole path. "Hud/Card" gives "Hud" here and looks for "Card"
  // below that root.
  auto rootName = path.substr(0, slash);
  for (Object* r : roots_) {
    // The first root with the name decides: if the rest of the path is not found below it, later
    // roots of the same name are not tried.
    if (r->Name() == rootName) return slash == std::string_view::npos ? r : r->Find(path.substr(slash + 1));
  }
  return nullptr;
}

ContentStore& TemplateBuilder::Content() const { return engine_.Content(); }

void TemplateBuilder::Error(const std::string& message) const {
  // Outside any object current_ is null and only the file is named.
  Log::Error(file_ + ": " + (current_ ? current_->Path() + ": " : std::string()) + message);
}

}  // namespace engine
