#pragma once
// The COM client's objects, expanded from the member lists: class Com<Interface> answers every member of
// <Interface> by a call of the office object it holds. Members of the CALL kind are declared here and
// written by hand; every member has its constant k<Member> (a ComMember) for that hand-written code.
#include <memory>
#include <utility>

#include "automation/com/com_object.h"
#include "automation/office_members.h"

#define COM_CONSTANT(O, Member, Id) static constexpr ComMember k##Member{Id, #O, #Member};
#define COM_GET_CONSTANT(O, Member, Kind, Id, Default) COM_CONSTANT(O, Member, Id)
#define COM_CHILD_CONSTANT(O, Member, Child, Id) COM_CONSTANT(O, Member, Id)
#define COM_ITEM_CONSTANT(O, Child, Id) COM_CONSTANT(O, Item, Id)
#define COM_CALL_CONSTANT(O, Member, Result, Parameters, Id) COM_CONSTANT(O, Member, Id)
// The constants of every member of an object, inside a class.
#define COM_MEMBER_CONSTANTS(Interface)                                                                    \
  Interface##_MEMBERS(Interface, COM_GET_CONSTANT, COM_CHILD_CONSTANT, COM_ITEM_CONSTANT, COM_CALL_CONSTANT, \
                      COM_CONSTANT)

#define COM_GET(O, Member, Kind, Id, Default) \
  OFFICE_TYPE_##Kind Member() override { return object_.Read##Kind(k##Member); }
#define COM_CHILD(O, Member, Child, Id) \
  std::unique_ptr<Child> Member() override { return std::make_unique<Com##Child>(object_.ReadObject(k##Member)); }
// Item is a method in some collections and a property in others; both kinds are asked for, as late-bound
// callers do.
#define COM_ITEM(O, Child, Id)                                                                   \
  std::unique_ptr<Child> Item(int index) override {                                             \
    return std::make_unique<Com##Child>(object_.CallForObject(kItem, INVOKE_METHOD | INVOKE_GET, \
                                                              ARG_INT_TEXT, index));             \
  }
#define COM_CALL(O, Member, Result, Parameters, Id) Result Member Parameters override;

#define COM_CLASS(Interface)                                                                   \
  class Com##Interface final : public Interface {                                              \
   public:                                                                                     \
    explicit Com##Interface(ComObject object) : object_(std::move(object)) {}                  \
    COM_MEMBER_CONSTANTS(Interface)                                                            \
    Interface##_MEMBERS(Interface, COM_GET, COM_CHILD, COM_ITEM, COM_CALL, OFFICE_SKIP_ID)     \
                                                                                               \
   private:                                                                                    \
    ComObject object_;                                                                         \
  };

// The argument description of one int argument.
inline constexpr char ARG_INT_TEXT[] = {ARG_INT, 0};
