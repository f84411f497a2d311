/*
 * Works out at compile time which types the members of a plain record have, without the record
 * having to describe itself. MemberCount first finds the number of members by trying ever longer
 * brace lists filled with AnyMember. That number becomes the default Count of MemberTypes, which
 * picks the branch with as many structured binding names and puts their declared types, in order,
 * into a TypeList. The answer is the return type, so callers read it through decltype and no
 * record is ever examined at run time.
 */
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Engine::Detail {

// Carries types as template arguments and holds no data, so it can be returned even for types that
// cannot be copied or built. Order and repeats are kept, and other templates can recover the pack
// by matching on TypeList<Types...>.
template <class... Types>
struct TypeList {};

/// Stands for any member in an aggregate's braces, so that its members can be counted.
struct AnyMember {
    template <class T>
    operator T&() const;
};

// Ignores both arguments and is always AnyMember. It exists so that a pack expansion has something
// that mentions Index: with the indices 0, 1 and 2 it produces three initialisers.
template <class Record, std::size_t>
using AnyMemberAt = AnyMember;

/// How many initialisers a plain record takes: its members, whether or not they have defaults.
template <class Record, std::size_t... Index>
consteval std::size_t MemberCount(std::index_sequence<Index...> = {}) {
    // Asks whether one more initialiser than the present pack would still be accepted. Inside
    // requires an ill-formed brace list makes the condition false instead of stopping the build.
    // Counting starts at none and climbs by one, so each shorter list on the way must be accepted
    // too. For a record of two floats, lists of one and two pass and three fails, which gives 2.
    // The record must be an aggregate: otherwise the braces would call constructors, and the
    // number would describe their parameters.
    if constexpr (requires { Record{AnyMemberAt<Record, Index>{}..., AnyMember{}}; })
        return MemberCount<Record>(std::make_index_sequence<sizeof...(Index) + 1>());
    else
        return sizeof...(Index);
}

// Must equal the longest branch of MemberTypes. The two are raised together: the constant alone
// lets a larger record past the assertion with no branch to take it.
inline constexpr std::size_t MostMembers = 32;

/// The declared types of a plain record's members, references included, as a TypeList.
/// Only ever named in decltype: it is never called.
template <class Record, std::size_t Count = MemberCount<Record>()>
auto MemberTypes(Record& record) {
    // Without this check a record of 33 members would match no branch, and the deduced return type
    // would quietly become void. The condition depends on Count, so it is tested for each record
    // the template is used with.
    static_assert(Count <= MostMembers, "A record with this many members needs a longer list below");
    // The choice must be made with if constexpr. The branches return different types, which a
    // deduced return type would not allow if more than one were kept, and a binding whose number
    // of names differs from the number of members does not compile. Discarded branches are not
    // instantiated, so neither problem arises.
    if constexpr (Count == 0)
        return TypeList<>{};
    else if constexpr (Count == 1) {
        // Binding by reference avoids a copy, so records that cannot be copied work as well. The
        // same form is used in every branch below.
        auto& [m0] = record;
        // decltype of a binding name gives the member's declared type, not a reference to it: an
        // int member gives int, and an int& member gives int&.
        return TypeList<decltype(m0)>{};
    } else if constexpr (Count == 2) {
        // A Vec2 from the maths header lands here, since it has two floats, and yields
        // TypeList<float, float>. Its member functions play no part, because neither the braces
        // nor the binding see them.
        auto& [m0, m1] = record;
        return TypeList<decltype(m0), decltype(m1)>{};
    } else if constexpr (Count == 3) {
        // A record declared as double& total, int count and const float scale yields
        // TypeList<double&, int, const float>: references and const survive as written.
        auto& [m0, m1, m2] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2)>{};
    } else if constexpr (Count == 4) {
        // Rect and Color both have four floats and so yield the same list. Names are not recorded,
        // so a user of the list must match types to members by position.
        auto& [m0, m1, m2, m3] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3)>{};
    } else if constexpr (Count == 5) {
        // A member that is itself a record counts once, because AnyMember converts to it as a
        // whole. A record with a Vec2 and four floats therefore comes here with five entries, the
        // first being Vec2 and not two floats.
        auto& [m0, m1, m2, m3, m4] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4)>{};
    } else if constexpr (Count == 6) {
        // Affine takes this branch: its six floats all have defaults, yet six initialisers are
        // accepted and a seventh is refused, so defaults do not lower the count.
        auto& [m0, m1, m2, m3, m4, m5] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5)>{};
    } else if constexpr (Count == 7) {
        // Static data members take no place in the braces or in the binding, so a record may have
        // them without changing the branch chosen.
        auto& [m0, m1, m2, m3, m4, m5, m6] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6)>{};
    } else if constexpr (Count == 8) {
        // Passing a const record makes Record itself const, and the binding then reports its
        // non-reference members as const: an int member comes out as const int. Pass a non-const
        // record to get the types as declared.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7)>{};
    } else if constexpr (Count == 9) {
        // The names follow declaration order, and the list must repeat them in that order. Two
        // names swapped in the list would still compile and would give wrong types at those
        // positions.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8)>{};
    } else if constexpr (Count == 10) {
        // Each name bound here must also appear once in the list. A name left out of the list is
        // no error to the language; it just gives a list shorter than Count.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9)>{};
    } else if constexpr (Count == 11) {
        // The names are local to their branch, so every branch can start again from m0.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10)>{};
    } else if constexpr (Count == 12) {
        // A bit-field can be bound like any other member, and its decltype is the declared type
        // without the width: unsigned flag : 1 gives unsigned.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11)>{};
    } else if constexpr (Count == 13) {
        // A base class takes a place in the braces but gives the binding no name of its own, so
        // the two counts are sure to agree just for records without bases.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12)>{};
    } else if constexpr (Count == 14) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13)>{};
    } else if constexpr (Count == 15) {
        // The members must be accessible from this function, since a structured binding obeys the
        // usual access rules. Public members of an aggregate meet this.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14)>{};
    } else if constexpr (Count == 16) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15)>{};
    } else if constexpr (Count == 17) {
        // Count can also be given explicitly, but it has to be the true number of members; 17 for
        // a record of 16 would fail at this binding.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16)>{};
    } else if constexpr (Count == 18) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17)>{};
    } else if constexpr (Count == 19) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18)>{};
    } else if constexpr (Count == 20) {
        // Finding a count of 20 instantiates MemberCount 21 times, for the packs of 0 to 20
        // indices, so the compile-time cost grows with the record while the run-time cost stays
        // nil.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19)>{};
    } else if constexpr (Count == 21) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20)>{};
    } else if constexpr (Count == 22) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21] =
            record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21)>{};
    } else if constexpr (Count == 23) {
        // From here on the names span two lines; the last name must still be one less than Count,
        // so 23 members end at m22.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21), decltype(m22)>{};
    } else if constexpr (Count == 24) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21), decltype(m22), decltype(m23)>{};
    } else if constexpr (Count == 25) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21), decltype(m22), decltype(m23),
                        decltype(m24)>{};
    } else if constexpr (Count == 26) {
        // Naming a call in decltype is enough to instantiate this body, because the return type is
        // deduced from it. An error in the chosen branch therefore shows up at compile time even
        // though nothing is called.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21), decltype(m22), decltype(m23),
                        decltype(m24), decltype(m25)>{};
    } else if constexpr (Count == 27) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21), decltype(m22), decltype(m23),
                        decltype(m24), decltype(m25), decltype(m26)>{};
    } else if constexpr (Count == 28) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26, m27] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21), decltype(m22), decltype(m23),
                        decltype(m24), decltype(m25), decltype(m26), decltype(m27)>{};
    } else if constexpr (Count == 29) {
        // Adding or removing a member of a record moves it to another branch by itself, since
        // Count is computed anew; nothing here needs to be told about the record.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26, m27, m28] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21), decltype(m22), decltype(m23),
                        decltype(m24), decltype(m25), decltype(m26), decltype(m27), decltype(m28)>{};
    } else if constexpr (Count == 30) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26, m27, m28, m29] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21), decltype(m22), decltype(m23),
                        decltype(m24), decltype(m25), decltype(m26), decltype(m27), decltype(m28), decltype(m29)>{};
    } else if constexpr (Count == 31) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26, m27, m28, m29, m30] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21), decltype(m22), decltype(m23),
                        decltype(m24), decltype(m25), decltype(m26), decltype(m27), decltype(m28), decltype(m29),
                        decltype(m30)>{};
    } else if constexpr (Count == 32) {
        // The last branch, reached when Count equals MostMembers. To allow 33 members, add a
        // branch after this one with names up to m32 and raise MostMembers to 33; a new branch
        // alone would stay out of reach behind the assertion.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26, m27, m28, m29, m30, m31] = record;
        return TypeList<decltype(m0), decltype(m1), decltype(m2), decltype(m3), decltype(m4), decltype(m5),
                        decltype(m6), decltype(m7), decltype(m8), decltype(m9), decltype(m10), decltype(m11),
                        decltype(m12), decltype(m13), decltype(m14), decltype(m15), decltype(m16), decltype(m17),
                        decltype(m18), decltype(m19), decltype(m20), decltype(m21), decltype(m22), decltype(m23),
                        decltype(m24), decltype(m25), decltype(m26), decltype(m27), decltype(m28), decltype(m29),
                        decltype(m30), decltype(m31)>{};
    }
}

} // namespace Engine::Detail
