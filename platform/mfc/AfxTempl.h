// The collection templates of the framework: CArray, CList and CMap, over which the typed
// collections (CStringArray, CPtrArray, CObArray, CPtrList, CMapWordToPtr, CMapStringToPtr ...)
// are declared. Positions are pointers to the nodes of a list, so they stay valid while
// other elements come and go, as the framework promises.
// Deliberately absent: Serialize of the elements, and the hash-table tuning members
// (InitHashTable, GetHashTableSize) beyond accepting the call.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CObject.h"
#include "CString.h"

// A vector behind an int-based interface. Element access goes through at(), so a bad index throws
// std::out_of_range; a negative one does too, because the cast to size_t makes it huge. Growing
// the array may move its elements, so a pointer from GetData or a reference from ElementAt must
// not be kept across a change of size.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;

  int GetSize() const { return static_cast<int>(m_items.size()); }
  int GetCount() const { return GetSize(); }
  // Is -1 for an empty array, so a loop up to and including this bound runs zero times.
  int GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return m_items.empty(); }
  void SetSize(int newSize, int growBy = -1) {
    (void)growBy;
    // A negative size counts as 0. Elements added by growing are value-initialised, so numbers and
    // pointers start at zero.
    m_items.resize(static_cast<size_t>(newSize < 0 ? 0 : newSize));
  }
  void FreeExtra() { m_items.shrink_to_fit(); }
  void RemoveAll() { m_items.clear(); }

  TYPE GetAt(int index) const { return m_items.at(static_cast<size_t>(index)); }
  void SetAt(int index, ARG_TYPE element) { m_items.at(static_cast<size_t>(index)) = element; }
  TYPE& ElementAt(int index) { return m_items.at(static_cast<size_t>(index)); }
  const TYPE* GetData() const { return m_items.data(); }
  TYPE* GetData() { return m_items.data(); }
  TYPE operator[](int index) const { return GetAt(index); }
  TYPE& operator[](int index) { return ElementAt(index); }

  // Writing past the end fills the gap first: index 5 in an array of 2 resizes it to 6 and leaves
  // elements 2 to 4 at their default value.
  void SetAtGrow(int index, ARG_TYPE element) {
    if (index >= GetSize()) SetSize(index + 1);
    SetAt(index, element);
  }
  int Add(ARG_TYPE element) {
    m_items.push_back(element);
    return GetUpperBound();
  }
  int Append(const CArray& source) {
    // The old size is the index at which the appended block starts.
    int first = GetSize();
    m_items.insert(m_items.end(), source.m_items.begin(), source.m_items.end());
    return first;
  }
  void Copy(const CArray& source) {
    if (&source != this) m_items = source.m_items;
  }
  void InsertAt(int index, ARG_TYPE element, int count = 1) {
    // Inserting beyond the end pads up to index first: size 2 and index 4 give two default
    // elements, then the new ones from 4 on.
    if (index > GetSize()) SetSize(index);
    m_items.insert(m_items.begin() + index, static_cast<size_t>(count), element);
  }
  void RemoveAt(int index, int count = 1) {
    if (index < 0 || count <= 0 || index >= GetSize()) return;
    // A count that reaches past the end is cut: with 5 elements, index 3 and count 10 remove the
    // last 2.
    if (index + count > GetSize()) count = GetSize() - index;
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
  }

 private:
  std::vector<TYPE> m_items;
};

// A doubly linked list that owns its nodes. m_head and m_tail are both null when it is empty, and
// m_count has to change with every link and unlink because the size queries read it alone. The
// head and tail accessors and removers dereference the end node, so the caller must know that the
// list is not empty.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
  // Deriving from the position type lets a POSITION be the node's own address, cast back without a
  // lookup.
  struct Node : __POSITION {
    Node* next = nullptr;
    Node* prev = nullptr;
    TYPE data{};
  };
  static Node* node(POSITION position) { return static_cast<Node*>(position); }

 public:
  explicit CList(int blockSize = 10) { (void)blockSize; }
  ~CList() override { RemoveAll(); }

  int GetCount() const { return m_count; }
  int GetSize() const { return m_count; }
  BOOL IsEmpty() const { return m_count == 0; }

  TYPE& GetHead() { return m_head->data; }
  TYPE GetHead() const { return m_head->data; }
  TYPE& GetTail() { return m_tail->data; }
  TYPE GetTail() const { return m_tail->data; }

  TYPE RemoveHead() {
    // The value is copied out before RemoveAt deletes the node that holds it.
    TYPE value = m_head->data;
    RemoveAt(m_head);
    return value;
  }
  TYPE RemoveTail() {
    TYPE value = m_tail->data;
    RemoveAt(m_tail);
    return value;
  }
  POSITION AddHead(ARG_TYPE element) { return InsertBefore(m_head, element); }
  POSITION AddTail(ARG_TYPE element) { return InsertAfter(m_tail, element); }
  void AddTail(CList* other) {
    for (POSITION p = other->GetHeadPosition(); p;) AddTail(other->GetNext(p));
  }
  void RemoveAll() {
    for (Node* n = m_head; n;) {
      Node* next = n->next;
      delete n;
      n = next;
    }
    m_head = m_tail = nullptr;
    m_count = 0;
  }

  POSITION GetHeadPosition() const { return m_head; }
  POSITION GetTailPosition() const { return m_tail; }
  // Moves position on before the element is handed back, so the caller may remove the element just
  // visited and go on. After the last node position is null; on entry it must not be.
  TYPE& GetNext(POSITION& position) {
    Node* n = node(position);
    position = n->next;
    return n->data;
  }
  TYPE GetNext(POSITION& position) const {
    Node* n = node(position);
    position = n->next;
    return n->data;
  }
  TYPE& GetPrev(POSITION& position) {
    Node* n = node(position);
    position = n->prev;
    return n->data;
  }
  TYPE& GetAt(POSITION position) { return node(position)->data; }
  TYPE GetAt(POSITION position) const { return node(position)->data; }
  void SetAt(POSITION position, ARG_TYPE element) { node(position)->data = element; }

  // Joins the neighbours across the node; where a neighbour is missing, the list's own end pointer
  // takes its place. The position is dead afterwards.
  void RemoveAt(POSITION position) {
    Node* n = node(position);
    if (n == nullptr) return;
    (n->prev ? n->prev->next : m_head) = n->next;
    (n->next ? n->next->prev : m_tail) = n->prev;
    delete n;
    --m_count;
  }
  // Before NULL means at the head; after NULL means at the tail.
  POSITION InsertBefore(POSITION position, ARG_TYPE element) {
    Node* at = node(position);
    Node* n = new Node;
    n->data = element;
    // To put B before C in the list A, C: next is C, prev is C's old prev, A, and then both are
    // pointed at B. In an empty list both links are null, so the head and the tail both become the
    // new node.
    n->next = at ? at : m_head;
    n->prev = n->next ? n->next->prev : nullptr;
    (n->prev ? n->prev->next : m_head) = n;
    (n->next ? n->next->prev : m_tail) = n;
    ++m_count;
    return n;
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE element) {
    Node* at = node(position);
    Node* n = new Node;
    n->data = element;
    n->prev = at ? at : m_tail;
    n->next = n->prev ? n->prev->next : nullptr;
    (n->prev ? n->prev->next : m_head) = n;
    (n->next ? n->next->prev : m_tail) = n;
    ++m_count;
    return n;
  }
  // The search begins behind startAfter, so passing the last result back in finds the next match
  // instead of the same one.
  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    for (Node* n = startAfter ? node(startAfter)->next : m_head; n; n = n->next)
      if (n->data == value) return n;
    return nullptr;
  }
  POSITION FindIndex(int index) const {
    if (index < 0) return nullptr;
    // Index 0 is the head; an index at or past the count walks off the end and gives null.
    Node* n = m_head;
    while (n && index-- > 0) n = n->next;
    return n;
  }

 private:
  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  int m_count = 0;
};

namespace afx {
// How a map key is stored and hashed: a CString key is kept as its bytes.
template <class KEY>
struct MapKey {
  using Stored = KEY;
  static Stored store(const KEY& key) { return key; }
};
// std::string can be hashed and compared by std::unordered_map as it is. Keys that differ only in
// case are different keys.
template <>
struct MapKey<CString> {
  using Stored = std::string;
  static Stored store(const CString& key) { return key.str(); }
};
}  // namespace afx

// The nodes own the pairs and are linked in order of insertion, while m_index finds a node by its
// key; an entry has to enter and leave both together. Rehashing the index does not move the nodes,
// so positions and references to values hold until their own entry is removed.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
  struct Node : __POSITION {
    Node* next = nullptr;
    Node* prev = nullptr;
    KEY key{};
    VALUE value{};
  };
  using Stored = typename afx::MapKey<KEY>::Stored;

 public:
  explicit CMap(int blockSize = 10) { (void)blockSize; }
  ~CMap() override { RemoveAll(); }

  int GetCount() const { return static_cast<int>(m_index.size()); }
  int GetSize() const { return GetCount(); }
  BOOL IsEmpty() const { return m_index.empty(); }
  void InitHashTable(UINT size, BOOL allocNow = TRUE) {
    (void)allocNow;
    m_index.reserve(size);
  }

  // A missing key leaves value untouched and, unlike operator[], adds nothing.
  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    auto it = m_index.find(afx::MapKey<KEY>::store(KEY(key)));
    if (it == m_index.end()) return FALSE;
    value = it->second->value;
    return TRUE;
  }
  // A missing key is added with a value-initialised value, so even reading through this operator
  // can grow the map.
  VALUE& operator[](ARG_KEY key) {
    Stored stored = afx::MapKey<KEY>::store(KEY(key));
    auto it = m_index.find(stored);
    if (it != m_index.end()) return it->second->value;
    Node* n = new Node;
    n->key = KEY(key);
    n->prev = m_tail;
    (m_tail ? m_tail->next : m_head) = n;
    m_tail = n;
    m_index.emplace(std::move(stored), n);
    return n->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
  BOOL RemoveKey(ARG_KEY key) {
    auto it = m_index.find(afx::MapKey<KEY>::store(KEY(key)));
    if (it == m_index.end()) return FALSE;
    Node* n = it->second;
    m_index.erase(it);
    (n->prev ? n->prev->next : m_head) = n->next;
    (n->next ? n->next->prev : m_tail) = n->prev;
    delete n;
    return TRUE;
  }
  void RemoveAll() {
    for (Node* n = m_head; n;) {
      Node* next = n->next;
      delete n;
      n = next;
    }
    m_head = m_tail = nullptr;
    m_index.clear();
  }

  POSITION GetStartPosition() const { return m_head; }
  // The position moves on before the caller sees the pair, so that key may be removed before the
  // next call. The position must not be null.
  void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
    Node* n = static_cast<Node*>(position);
    key = n->key;
    value = n->value;
    position = n->next;
  }

 private:
  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  std::unordered_map<Stored, Node*> m_index;
};
