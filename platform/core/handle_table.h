// The device's handle tables: opaque handle values for objects owned by the layer, with a generation
// count so that a stale or forged handle finds nothing instead of freed memory.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace device {

// Each kind of table stamps its handles with its own tag (bits 28-31), so a handle of one kind is
// never found in the table of another. Bits 16-27 hold the generation, bits 0-15 the slot + 1, so no
// valid handle is 0 (null) or all ones (INVALID_HANDLE_VALUE).
enum class HandleKind : uint32_t { File = 1, Search = 2, Gdi = 3, Window = 4, Menu = 5, Resource = 6, Module = 7 };

template <class T>
class HandleTable {
 public:
  explicit HandleTable(HandleKind kind) : kind_(kind) {}

  // Takes ownership of the object and returns its handle value (0 when the table is full).
  uintptr_t add(std::unique_ptr<T> object) {
    uint32_t index;
    if (!freeSlots_.empty()) {
      index = freeSlots_.back();
      freeSlots_.pop_back();
    } else {
      if (slots_.size() >= kMaxSlots) return 0;
      index = static_cast<uint32_t>(slots_.size());
      slots_.push_back(Slot{});
    }
    slots_[index].object = std::move(object);
    return encode(index, slots_[index].generation);
  }

  T* find(uintptr_t handle) const {
    const Slot* slot = slotFor(handle);
    return slot ? slot->object.get() : nullptr;
  }

  // Removes the object; its handle (and every copy of it) is dead from now on.
  std::unique_ptr<T> remove(uintptr_t handle) {
    Slot* slot = const_cast<Slot*>(slotFor(handle));
    if (!slot) return nullptr;
    std::unique_ptr<T> object = std::move(slot->object);
    slot->generation = (slot->generation + 1) & kGenerationMask;
    freeSlots_.push_back(static_cast<uint32_t>(slot - slots_.data()));
    return object;
  }

  // Calls visit(handle, object) for every live object, in slot order.
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].object) visit(encode(static_cast<uint32_t>(i), slots_[i].generation), *slots_[i].object);
  }

  size_t size() const { return slots_.size() - freeSlots_.size(); }

 private:
  struct Slot {
    std::unique_ptr<T> object;
    uint32_t generation = 0;
  };
  static constexpr uint32_t kMaxSlots = 0xFFFF;
  static constexpr uint32_t kGenerationMask = 0xFFF;

  uintptr_t encode(uint32_t index, uint32_t generation) const {
    return (static_cast<uintptr_t>(kind_) << 28) | (static_cast<uintptr_t>(generation) << 16) | (index + 1);
  }

  const Slot* slotFor(uintptr_t handle) const {
    if ((static_cast<uint64_t>(handle) >> 28) != static_cast<uint64_t>(kind_)) return nullptr;
    uint32_t index = static_cast<uint32_t>(handle & 0xFFFF);
    if (index == 0 || index > slots_.size()) return nullptr;
    const Slot& slot = slots_[index - 1];
    if (!slot.object || slot.generation != ((handle >> 16) & kGenerationMask)) return nullptr;
    return &slot;
  }

  HandleKind kind_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
};

// Converts between handle values and the API's handle types.
template <class Handle>
Handle toHandle(uintptr_t value) {
  return reinterpret_cast<Handle>(value);
}
template <class Handle>
uintptr_t fromHandle(Handle handle) {
  return reinterpret_cast<uintptr_t>(handle);
}

}  // namespace device
