// The destructor's entries in a virtual table, which the two platforms' compilers lay out
// differently. GCC, which builds the Linux engine, host and game, gives a virtual destructor
// two entries (destroy; destroy and free). Microsoft's compiler, which builds the Windows
// ones, gives it one: a deleting destructor that takes flags, destroys the object, frees it
// when bit 0 is set and returns its address. We build the Windows modules with GCC too, so a
// class whose table is read by the other side declares its destructor with these macros and
// gets the entries that side's compiler expects, in the place of the destructor's declaration:
//
//     TABLE_DESTRUCTOR(IRecipientFilter) {}            in the class that introduces it
//     TABLE_DESTRUCTOR_OVERRIDE(MRecipientFilter);     in each class derived from it
//
// On Windows the destructor proper is not virtual: only the entry reaches the most derived
// class's destructor, so an object is deleted through a base pointer by DeleteThroughTable.
#pragma once

// MSVC's deleting destructor for `object` of the most derived class T.
template <class T> void *DestroyThroughTable(T *object, unsigned int flags)
{
    object->~T();
    if (flags & 1)
        ::operator delete(object);
    return object;
}

#if defined(_WIN32)
#define TABLE_DESTRUCTOR(Class)                                                                                       \
    virtual void *DeletingDestructor(unsigned int flags) { return DestroyThroughTable(this, flags); }                  \
    ~Class()
#define TABLE_DESTRUCTOR_OVERRIDE(Class)                                                                              \
    void *DeletingDestructor(unsigned int flags) override { return DestroyThroughTable(this, flags); }                 \
    ~Class()
#else
#define TABLE_DESTRUCTOR(Class) virtual ~Class()
#define TABLE_DESTRUCTOR_OVERRIDE(Class) ~Class() override
#endif

// Deletes an object of a class declared with these macros through a pointer to any of its
// classes: by its table's entry, as Microsoft's compiler does.
template <class T> void DeleteThroughTable(T *object)
{
    if (!object)
        return;
#if defined(_WIN32)
    object->DeletingDestructor(1);
#else
    delete object;
#endif
}
