// One object of a scene: 51 numbers whose meaning depends on its kind.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

namespace lumra {

enum class ObjectKind { NotUsed, Sphere, Floor, Light, Haze, ViewPoint, Polygon, Ring, Cone, Ambient };

std::string_view KindName(ObjectKind kind);

class KindSet {
public:
    constexpr KindSet(std::initializer_list<ObjectKind> kinds) {
        for (const ObjectKind kind : kinds) bits_ |= Bit(kind);
    }
    constexpr bool Has(ObjectKind kind) const { return (bits_ & Bit(kind)) != 0; }
    constexpr KindSet operator+(ObjectKind kind) const { return KindSet(bits_ | Bit(kind)); }

private:
    constexpr explicit KindSet(unsigned bits) : bits_(bits) {}
    static constexpr unsigned Bit(ObjectKind kind) { return 1U << static_cast<int>(kind); }

    unsigned bits_ = 0;
};

constexpr KindSet kSurfacedKinds{ObjectKind::Sphere, ObjectKind::Floor, ObjectKind::Polygon, ObjectKind::Ring,
                                 ObjectKind::Cone};
constexpr KindSet kColouredKinds = kSurfacedKinds + ObjectKind::Light + ObjectKind::Haze + ObjectKind::Ambient;
constexpr KindSet kUsedKinds = kColouredKinds + ObjectKind::ViewPoint;

// Field 0 is the kind. Positions have Y pointing up; colours and finish values are fractions.
// clang-format off
enum class Field {
    size = 1,
    posX, posY, posZ,
    auxX, auxY, auxZ,
    colorR, colorG, colorB,
    ambientR, ambientG, ambientB,
    specularR, specularG, specularB,
    shine,
    transparentR, transparentG, transparentB,
    ior,
    fuzz,
    waveCenterX, waveCenterY, waveCenterZ, waveLength, waveAmplitude, waveDamping, wavePhase,
    noiseScale, noiseOffset, noiseAmplitude, noiseTerms,
    checkerSize,
    falloff,
    marble,
    reserved37, reserved38, reserved39,
    corner2X, corner2Y, corner2Z,
    corner3X, corner3Y, corner3Z,
    corner4X, corner4Y, corner4Z,
    wood,
    checker,

    // What single kinds keep in those places.
    radius = size, extent = size, density = size,
    gridSize = auxX,
    apexX = auxX, apexY = auxY, apexZ = auxZ,
    normalA = auxX, normalB = auxY, normalC = auxZ,
    lookAtX = colorR, lookAtY = colorG, lookAtZ = colorB,
    minRadius = corner2X, maxRadius = corner2Y,
    baseRadius = corner2X, apexRadius = corner2Y,
};
// clang-format on

constexpr int kFieldCount = 50;
static_assert(static_cast<int>(Field::checker) == kFieldCount);

// The field so many places on: from a point's X to its Y and Z, or from red to green and blue.
constexpr Field operator+(Field field, int places) {
    return static_cast<Field>(static_cast<int>(field) + places);
}

// Each corner is named by its X.
constexpr std::array<Field, 4> kPolygonCorners{Field::posX, Field::corner2X, Field::corner3X, Field::corner4X};

// A texture flag that is on; off is 0.
constexpr float kTextureOn = -1;

// X, Y and Z, or red, green and blue.
using Triple = std::array<float, 3>;

struct SceneObject {
    ObjectKind kind = ObjectKind::NotUsed;
    std::array<float, kFieldCount> fields{};

    float& operator[](Field field) { return fields[static_cast<int>(field) - 1]; }
    float operator[](Field field) const { return fields[static_cast<int>(field) - 1]; }

    Triple TripleAt(Field first) const { return {(*this)[first], (*this)[first + 1], (*this)[first + 2]}; }
    void SetTriple(Field first, const Triple& values);

    bool IsUsed() const { return kind != ObjectKind::NotUsed; }
    bool HasTexture(Field flag) const { return (*this)[flag] == kTextureOn; }
    bool operator==(const SceneObject&) const = default;
};

// Adds a distance, so many times, to one point. Throws Error::Overflow.
void MovePoint(SceneObject& object, Field x, const Triple& distance, int times = 1);

// Moves all the points that give a sphere, light, polygon, ring or cone its place; other kinds stay.
SceneObject Moved(SceneObject object, const Triple& distance, int times = 1);

}  // namespace lumra
