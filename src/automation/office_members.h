#pragma once
// How the member lists of word_members.h and excel_members.h are written and expanded.
//
// Each object of an application has one list, the macro <Interface>_MEMBERS(O, GET, CHILD, ITEM, CALL, ID),
// one line per member; O is the interface's name, passed on to every line:
//   GET(O, Member, Kind, Id, Default)    a property read. Kind says how the value travels:
//                                        Int, Float, Double (numbers), Text (ANSI code page),
//                                        Bool (-1 true, 0 false), Flag (1 true, 0 false).
//                                        Default is what the application reports for a new document or an
//                                        untouched cell: the in-memory model starts from it.
//   CHILD(O, Member, Child, Id)          a property whose value is the object Child
//   ITEM(O, Child, Id)                   Item(index) of a collection, the object Child; collections count
//                                        with a GET of Count
//   CALL(O, Member, Result, (Parameters), Id)
//                                        a member with arguments or effects: declared in the interface,
//                                        written by hand in each backend
//   ID(O, Member, Id)                    a member only a backend's own code calls (Application.Quit of Word)
// Id is the dispatch identifier, the number the application answers to over COM.
//
// A backend expands a list with the macros it needs and OFFICE_SKIP_* for the others, so that each member
// is described once and each backend's code for it is written once, per kind.
#include <memory>
#include <string>

// The C++ type of each Kind.
#define OFFICE_TYPE_Int int
#define OFFICE_TYPE_Float float
#define OFFICE_TYPE_Double double
#define OFFICE_TYPE_Text std::string
#define OFFICE_TYPE_Bool int
#define OFFICE_TYPE_Flag int

// Line macros that leave a member out.
#define OFFICE_SKIP_GET(O, Member, Kind, Id, Default)
#define OFFICE_SKIP_CHILD(O, Member, Child, Id)
#define OFFICE_SKIP_ITEM(O, Child, Id)
#define OFFICE_SKIP_CALL(O, Member, Result, Parameters, Id)
#define OFFICE_SKIP_ID(O, Member, Id)

// The session interfaces: one abstract class per object.
#define OFFICE_FORWARD(Interface) class Interface;
#define OFFICE_PURE_GET(O, Member, Kind, Id, Default) virtual OFFICE_TYPE_##Kind Member() = 0;
#define OFFICE_PURE_CHILD(O, Member, Child, Id) virtual std::unique_ptr<Child> Member() = 0;
#define OFFICE_PURE_ITEM(O, Child, Id) virtual std::unique_ptr<Child> Item(int index) = 0;
#define OFFICE_PURE_CALL(O, Member, Result, Parameters, Id) virtual Result Member Parameters = 0;
#define OFFICE_INTERFACE(Interface)                                                                        \
  class Interface {                                                                                        \
   public:                                                                                                 \
    virtual ~Interface() = default;                                                                        \
    Interface##_MEMBERS(Interface, OFFICE_PURE_GET, OFFICE_PURE_CHILD, OFFICE_PURE_ITEM, OFFICE_PURE_CALL, \
                        OFFICE_SKIP_ID)                                                                    \
  };

// The properties of an object as plain values, starting from their defaults: <Interface>Values.
#define OFFICE_VALUE_FIELD(O, Member, Kind, Id, Default) OFFICE_TYPE_##Kind Member = Default;
#define OFFICE_VALUES(Interface)                                                                         \
  struct Interface##Values {                                                                             \
    Interface##_MEMBERS(Interface, OFFICE_VALUE_FIELD, OFFICE_SKIP_CHILD, OFFICE_SKIP_ITEM, OFFICE_SKIP_CALL, \
                        OFFICE_SKIP_ID)                                                                  \
  };

// The property getters of an object, each answering Read(&<Interface>Values::<Member>): expanded inside a
// class that defines Read for its own storage.
#define OFFICE_READ_GET(O, Member, Kind, Id, Default) \
  OFFICE_TYPE_##Kind Member() override { return Read(&O##Values::Member); }
#define OFFICE_READ_PROPERTIES(Interface)                                                                  \
  Interface##_MEMBERS(Interface, OFFICE_READ_GET, OFFICE_SKIP_CHILD, OFFICE_SKIP_ITEM, OFFICE_SKIP_CALL, \
                      OFFICE_SKIP_ID)
