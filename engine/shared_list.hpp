#pragma once
// A list that two owners can hold as one: after `b.ShareListOf(a)`, a and b are the same list, and
// its elements are shared records, so a display object can hold the very record the list holds.
// The run record's tower nodes use it: the map and the save see one list and one record per node.
// Copying a SharedList (as copying a whole record does) makes an independent deep copy.
#include <memory>
#include <utility>
#include <vector>

namespace dw {

template <class T> class SharedList {
 public:
  using Items = std::vector<std::shared_ptr<T>>;

  SharedList() : items_(std::make_shared<Items>()) {}
  SharedList(const SharedList& other) : items_(std::make_shared<Items>()) { CopyFrom(other); }
  // A moved-from list is a fresh empty one, never a null one.
  SharedList(SharedList&& other) : items_(std::exchange(other.items_, std::make_shared<Items>())) {}
  SharedList& operator=(const SharedList& other) {
    if (this != &other) {
      items_ = std::make_shared<Items>();
      CopyFrom(other);
    }
    return *this;
  }
  SharedList& operator=(SharedList&& other) {
    if (this != &other) items_ = std::exchange(other.items_, std::make_shared<Items>());
    return *this;
  }

  // From now on this is the very list `other` holds.
  void ShareListOf(const SharedList& other) { items_ = other.items_; }
  bool SameListAs(const SharedList& other) const { return items_ == other.items_; }

  size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  T& operator[](size_t i) const { return *(*items_)[i]; }
  std::shared_ptr<T> Share(size_t i) const { return (*items_)[i]; }
  T& back() const { return *items_->back(); }
  void clear() const { items_->clear(); }
  T& push_back(std::shared_ptr<T> item) const { items_->push_back(std::move(item)); return *items_->back(); }
  T& push_back(T item) const { return push_back(std::make_shared<T>(std::move(item))); }
  const Items& Entries() const { return *items_; }

  // Equal contents, not identity: records compare by value.
  bool operator==(const SharedList& other) const {
    if (size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i)
      if (!((*this)[i] == other[i])) return false;
    return true;
  }

 private:
  void CopyFrom(const SharedList& other) {
    for (const auto& item : *other.items_) items_->push_back(std::make_shared<T>(*item));
  }
  std::shared_ptr<Items> items_;
};

}  // namespace dw
