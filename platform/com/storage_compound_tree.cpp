// The element tree of an open compound file (see storage_compound_tree.h).
#include "storage_compound_tree.h"

#include "storage_compound_name.h"

namespace compound {

namespace {
// Sets the flag down the whole subtree, since an open object may hold an element several levels
// below the one being removed.
void markDestroyed(Element& element) {
  element.destroyed = true;
  // The parent pointer owns nothing, so it would dangle once the parent is freed.
  element.parent = nullptr;
  for (auto& child : element.children) markDestroyed(*child);
}
}  // namespace

std::shared_ptr<Element> Element::findChild(const std::u16string& childName) const {
  for (const auto& child : children)
    if (compareElementNames(child->name, childName) == 0) return child;
  return nullptr;
}

Element& Element::addChild(std::shared_ptr<Element> child) {
  child->parent = this;
  // The push may reallocate the vector, but the elements stay where they are, so parent pointers
  // and references to them remain good.
  children.push_back(std::move(child));
  return *children.back();
}

bool Element::destroyChild(const std::u16string& childName) {
  for (auto it = children.begin(); it != children.end(); ++it) {
    if (compareElementNames((*it)->name, childName) != 0) continue;
    // Marking comes before the erase, which may drop the last reference and free the element.
    markDestroyed(**it);
    children.erase(it);
    return true;
  }
  return false;
}

bool Element::anyOpenBelow() const {
  if (openCount > 0) return true;
  for (const auto& child : children)
    if (child->anyOpenBelow()) return true;
  return false;
}

std::shared_ptr<Element> makeRootElement() {
  auto root = std::make_shared<Element>();
  root->name = u"Root Entry";
  root->type = EntryType::Root;
  return root;
}

}  // namespace compound
