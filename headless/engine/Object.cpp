/*
 * Carries out the operations on an object handle by finding its node in the host's tree anew on
 * each call. When the node is gone, getters give a default and setters leave the tree as it is.
 * Several methods call `rowFills` before they read or change the tree, and those that can bring an
 * object into view call `MayHaveAppeared` once the change is made.
 */
#include "host/Object.h"

#include <cmath>

#include "headless/Client.h"

namespace drossmere {

namespace {

using headless::Host;
using headless::Look;
using headless::Node;

// The pointer leads into the node, so use it at once and do not keep it past a call that may
// destroy the object.
Look* LookOf(Object object) {
  Node* const node = Host().tree.Find(object);
  return node ? &node->look : nullptr;
}

}  // namespace

Object::operator bool() const { return Host().tree.Find(*this) != nullptr; }

Object::Id Object::Lookup(std::string_view path, WidgetKind kind, Presence presence) const {
  const headless::Tree& tree = Host().tree;
  // A handle that finds no node gives an empty id without a fault, even for a required child; a
  // missing child is reported only when the search began at a live object.
  if (!tree.Find(*this)) return {};
  const Object found = tree.Resolve(*this, path);
  const Node* const node = tree.Find(found);
  const Look* const look = node ? &node->look : nullptr;
  if (!look) {
    if (presence == Presence::Required) {
      Host().journal.Fault(
          Join(tree.PathOf(*this), " has no ", headless::KindName(kind), " \"", path, "\""));
    }
    return {};
  }
  // `WidgetKind::Object` accepts any kind. A wrong kind is a fault even in an optional lookup,
  // since `presence` is not asked here.
  if (kind != WidgetKind::Object && look->Kind() != kind) {
    Host().journal.Fault(Join(tree.PathOf(found), " should be a ", headless::KindName(kind),
                              " but is laid out as ", headless::KindName(look->Kind())));
    return {};
  }
  return found.m_Id;
}

Object Object::GetParent() const {
  const Node* const node = Host().tree.Find(*this);
  return node ? node->parent : Object();
}

void Object::AddChild(Object child) const {
  // Both calls come before the move, because afterwards `GetParent` would name the new parent and
  // the old one would be missed.
  Host().rowFills.BeforeChildrenChange(child.GetParent());
  Host().rowFills.BeforeChildrenChange(*this);
  Host().tree.Reparent(child, *this);
  Host().MayHaveAppeared(child);
}

Object Object::Instantiate(Object parent) const {
  // Without this check `Tree::Copy` would still make the copy and leave it without a parent, as a
  // new root.
  if (!parent) return {};
  Host().rowFills.BeforeCopy(*this);
  Host().rowFills.BeforeChildrenChange(parent);
  const Object copy = Host().tree.Copy(*this, parent);
  Host().MayHaveAppeared(copy);
  return copy;
}

void Object::Destroy() const {
  // The closure keeps the handle, not the node. If the object is gone by the time it runs,
  // `DestroyImmediate` finds nothing to destroy.
  if (*this) Host().clock.Defer(1, [object = *this] { object.DestroyImmediate(); });
}

void Object::DestroyImmediate() const {
  // The parent has to be asked for first, as the handle finds none once the object is destroyed.
  Host().rowFills.BeforeChildrenChange(GetParent());
  Host().tree.Destroy(*this);
}

void Object::ClearChildren() const { Host().tree.DestroyChildren(*this); }

std::string Object::GetName() const {
  const Look* const look = LookOf(*this);
  return look ? look->name : std::string();
}

void Object::SetName(std::string_view name) const {
  if (Look* look = LookOf(*this)) look->name = name;
}

bool Object::GetActive() const {
  const Look* const look = LookOf(*this);
  return look && look->active;
}

void Object::SetActive(bool active) const {
  Look* const look = LookOf(*this);
  // Setting the state that it already has ends here, so neither `rowFills` nor `MayHaveAppeared`
  // is called without a change.
  if (!look || look->active == active) return;
  Host().rowFills.BeforeActivityOf(*this);
  look->active = active;
  Host().MayHaveAppeared(*this);
}

void Object::SetLayer(LayerDefine layer) const {
  Host().tree.Walk(*this, [layer](Object, Node& node) {
    node.look.layer = layer;
    return true;
  });
}

void Object::SetDepth(int depth) const {
  if (Look* look = LookOf(*this)) look->depth = depth;
}

void Object::SetColor(Color color) const {
  if (Look* look = LookOf(*this)) look->color = color;
  // A new colour also ends the gray state of a sprite; `SetAlpha` leaves that as it is.
  if (auto* sprite = Host().tree.Widget<headless::SpriteState>(*this)) sprite->gray = false;
}

void Object::SetAlpha(double alpha) const {
  if (Look* look = LookOf(*this)) look->color.a = alpha;
}

Vector3 Object::GetLocalPosition() const {
  Host().rowFills.BeforePositionOf(*this);
  const Look* const look = LookOf(*this);
  return look ? look->position : Vector3();
}

void Object::SetLocalPosition(Vector3 position) const {
  Host().rowFills.BeforePositionOf(*this);
  if (Look* look = LookOf(*this)) look->position = position;
}

void Object::SetLocalPositionX(double x) const {
  Host().rowFills.BeforePositionOf(*this);
  if (Look* look = LookOf(*this)) look->position.x = x;
}

void Object::SetLocalPositionY(double y) const {
  Host().rowFills.BeforePositionOf(*this);
  if (Look* look = LookOf(*this)) look->position.y = y;
}

void Object::SetLocalPositionZ(double z) const {
  Host().rowFills.BeforePositionOf(*this);
  if (Look* look = LookOf(*this)) look->position.z = z;
}

// Nothing is drawn, so a parent only shifts its children; it neither scales nor turns them.
Vector3 Object::GetPosition() const {
  // Ends the recursion: a root's parent finds no node and gives the default vector as the origin.
  if (!*this) return {};
  const Vector3 origin = GetParent().GetPosition();
  const Vector3 local = GetLocalPosition();
  return {origin.x + local.x, origin.y + local.y, origin.z + local.z};
}

void Object::SetPosition(Vector3 position) const {
  // With the parent at x = 100, a position of x = 130 is stored as a local 30.
  const Vector3 origin = GetParent().GetPosition();
  SetLocalPosition({position.x - origin.x, position.y - origin.y, position.z - origin.z});
}

Vector3 Object::GetLocalScale() const {
  const Look* const look = LookOf(*this);
  return look ? look->scale : Vector3();
}

void Object::SetLocalScale(Vector3 scale) const {
  if (Look* look = LookOf(*this)) look->scale = scale;
}

void Object::SetLocalScaleY(double y) const {
  if (Look* look = LookOf(*this)) look->scale.y = y;
}

Vector3 Object::GetLocalEulerAngles() const {
  const Look* const look = LookOf(*this);
  if (!look) return {};
  const auto turn = [](double degrees) {
    // `fmod` keeps the sign of its argument, so -90 stays -90 and then becomes 270, while 450
    // gives 90.
    const double angle = std::fmod(degrees, 360);
    return angle < 0 ? angle + 360 : angle;
  };
  return {turn(look->rotation.x), turn(look->rotation.y), turn(look->rotation.z)};
}

void Object::SetLocalEulerAngles(Vector3 degrees) const {
  // Stored as given; the getter is what wraps the angles.
  if (Look* look = LookOf(*this)) look->rotation = degrees;
}

std::optional<BoxCollider> Object::GetCollider() const {
  const Look* const look = LookOf(*this);
  return look ? look->collider : std::nullopt;
}

void Object::SetCollider(BoxCollider box) const {
  if (Look* look = LookOf(*this)) look->collider = box;
}

void Object::SetColliderEnabled(bool enabled) const {
  if (Look* look = LookOf(*this)) look->touchable = enabled;
}

}  // namespace drossmere
