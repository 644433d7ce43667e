"""Building blocks for the game's models: an empty scene, flat-coloured materials, low-poly
solids bound whole to one bone, armatures whose bones are posed in the armature's own axes,
clips kept as actions on tracks, and a byte-stable glTF binary export.

Axes while building: x to the model's right, y ahead, z up (the exporter turns them into
the game's y up, -z ahead). Lengths in metres.
"""

import math

import bmesh
import bpy
from mathutils import Euler, Matrix, Quaternion, Vector

FPS = 30

# Materials whose name starts with this take the colour of the side that wears them; the
# base colour then says how light a shade of it they are.
SIDE_PREFIX = "side"


_materials = {}


def empty_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    _materials.clear()  # the materials of the scene before are gone with it
    scene = bpy.context.scene
    scene.render.fps = FPS
    scene.frame_start = 0
    return scene


def material(name, rgb, roughness=0.8, metallic=0.0):
    """A flat colour; one material per name, shared by every part that names it."""
    if name in _materials and _materials[name].name in bpy.data.materials:
        return _materials[name]
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    shader = mat.node_tree.nodes["Principled BSDF"]
    shader.inputs["Base Color"].default_value = (rgb[0], rgb[1], rgb[2], 1.0)
    shader.inputs["Roughness"].default_value = roughness
    shader.inputs["Metallic"].default_value = metallic
    _materials[name] = mat
    return mat


class Builder:
    """Gathers solids into one mesh: each solid has a material and the bone it moves with."""

    def __init__(self, name):
        self.name = name
        self.bm = bmesh.new()
        self.deform = self.bm.verts.layers.deform.verify()
        self.materials = []
        self.bone_of_face = []  # the vertex group of each face's vertices, by face order
        self.groups = []

    def _slot(self, mat):
        if mat not in self.materials:
            self.materials.append(mat)
        return self.materials.index(mat)

    def _group(self, bone):
        if bone not in self.groups:
            self.groups.append(bone)
        return self.groups.index(bone)

    def _take(self, geom, mat, bone, matrix):
        verts = [g for g in geom if isinstance(g, bmesh.types.BMVert)]
        bmesh.ops.transform(self.bm, matrix=matrix, verts=verts)
        slot = self._slot(mat)
        group = self._group(bone) if bone else -1
        faces = set()
        for v in verts:
            faces.update(v.link_faces)
            if group >= 0:
                v[self.deform][group] = 1.0
        for f in faces:
            f.material_index = slot
            f.smooth = False

    @staticmethod
    def placement(at, size=(1.0, 1.0, 1.0), turn=(0.0, 0.0, 0.0)):
        rot = Euler([math.radians(a) for a in turn], "XYZ").to_matrix().to_4x4()
        return Matrix.Translation(Vector(at)) @ rot @ Matrix.Diagonal((*size, 1.0))

    def box(self, at, size, mat, bone=None, turn=(0.0, 0.0, 0.0)):
        made = bmesh.ops.create_cube(self.bm, size=1.0)
        self._take(made["verts"], mat, bone, self.placement(at, size, turn))
        return self

    def _solid(self, points, faces):
        """Vertices and faces made one by one, in a fixed order: the library's own round
        solids come out in an order that changes from run to run."""
        verts = [self.bm.verts.new(p) for p in points]
        for face in faces:
            self.bm.faces.new([verts[i] for i in face])
        return verts

    def cylinder(self, at, radius, length, mat, bone=None, turn=(0.0, 0.0, 0.0), segments=8,
                 tip=None):
        """Along z before the turn; `tip` narrows the top end to that radius."""
        top = radius if tip is None else tip
        points = []
        for r, z in ((radius, -0.5 * length), (top, 0.5 * length)):
            for k in range(segments):
                a = 2.0 * math.pi * k / segments
                points.append((r * math.cos(a), r * math.sin(a), z))
        n = segments
        faces = [[k, (k + 1) % n, n + (k + 1) % n, n + k] for k in range(n)]
        faces += [list(reversed(range(n))), list(range(n, 2 * n))]
        self._take(self._solid(points, faces), mat, bone, self.placement(at, turn=turn))
        return self

    @staticmethod
    def _ball(radius, rings, segments):
        """A ball's points, pole to pole ring by ring, and its faces."""
        points = [(0.0, 0.0, -radius)]
        for ring in range(1, rings):
            polar = math.pi * ring / rings
            for k in range(segments):
                a = 2.0 * math.pi * k / segments
                points.append((radius * math.sin(polar) * math.cos(a),
                               radius * math.sin(polar) * math.sin(a),
                               -radius * math.cos(polar)))
        points.append((0.0, 0.0, radius))
        ring_at = lambda ring, k: 1 + (ring - 1) * segments + k % segments
        last = len(points) - 1
        faces = [[0, ring_at(1, k + 1), ring_at(1, k)] for k in range(segments)]
        for ring in range(1, rings - 1):
            faces += [[ring_at(ring, k), ring_at(ring, k + 1), ring_at(ring + 1, k + 1),
                       ring_at(ring + 1, k)] for k in range(segments)]
        faces += [[ring_at(rings - 1, k), ring_at(rings - 1, k + 1), last]
                  for k in range(segments)]
        return points, faces

    def sphere(self, at, radius, mat, bone=None, size=(1.0, 1.0, 1.0), rings=6, segments=8,
               turn=(0.0, 0.0, 0.0)):
        points, faces = self._ball(radius, rings, segments)
        self._take(self._solid(points, faces), mat, bone, self.placement(at, size, turn))
        return self

    def pillow(self, at, size, mat, bone=None, turn=(0.0, 0.0, 0.0), rings=6, segments=12,
               fullness=0.45):
        """A stuffed sack filling a box of `size`: a sphere pushed out toward the box's faces
        (fullness 0 a round ball, 1 a sharp box), shaded smooth."""
        points, faces = self._ball(1.0, rings, segments)
        power = 1.0 - 0.8 * fullness
        full = [tuple(0.5 * s * math.copysign(abs(c) ** power, c) for c, s in zip(p, size))
                for p in points]
        verts = self._solid(full, faces)
        self._take(verts, mat, bone, self.placement(at, turn=turn))
        for v in verts:
            for f in v.link_faces:
                f.smooth = True
        return self

    def finish(self, armature=None):
        mesh = bpy.data.meshes.new(self.name)
        # Triangulated here, by a fixed rule, so that the exporter's own split of the
        # caps' polygons cannot differ from one run to the next.
        bmesh.ops.triangulate(self.bm, faces=self.bm.faces[:], quad_method="FIXED",
                              ngon_method="EAR_CLIP")
        self.bm.normal_update()
        self.bm.to_mesh(mesh)
        self.bm.free()
        for mat in self.materials:
            mesh.materials.append(mat)
        obj = bpy.data.objects.new(self.name, mesh)
        bpy.context.scene.collection.objects.link(obj)
        for bone in self.groups:
            obj.vertex_groups.new(name=bone)
        if armature is not None:
            obj.parent = armature
            mod = obj.modifiers.new("Rig", "ARMATURE")
            mod.object = armature
        return obj


class Rig:
    """An armature whose bones all start at rest with the armature's axes, so that a pose
    given as turns about the model's right, ahead and up reads the same on every bone."""

    def __init__(self, name, bones):
        """bones: (name, parent or None, head, tail, deforms)"""
        arm = bpy.data.armatures.new(name)
        self.obj = bpy.data.objects.new(name, arm)
        bpy.context.scene.collection.objects.link(self.obj)
        bpy.context.view_layer.objects.active = self.obj
        bpy.ops.object.mode_set(mode="EDIT")
        for bone_name, parent, head, tail, deforms in bones:
            eb = arm.edit_bones.new(bone_name)
            eb.head = Vector(head)
            eb.tail = Vector(tail)
            eb.roll = 0.0
            eb.use_deform = deforms
            if parent:
                eb.parent = arm.edit_bones[parent]
                eb.use_connect = False
        bpy.ops.object.mode_set(mode="OBJECT")
        for pb in self.obj.pose.bones:
            pb.rotation_mode = "QUATERNION"
        self.rest = {b.name: b.matrix_local.to_3x3() for b in arm.bones}

    def turn(self, bone, pitch=0.0, yaw=0.0, roll=0.0):
        """A bone's turn against its parent, in degrees about the model's right (x: a
        hanging limb swings ahead, an upright one leans back), up (z) and ahead (y)."""
        r = (Matrix.Rotation(math.radians(yaw), 3, "Z") @
             Matrix.Rotation(math.radians(roll), 3, "Y") @
             Matrix.Rotation(math.radians(pitch), 3, "X"))
        m = self.rest[bone]
        return (m.inverted() @ r @ m).to_quaternion()

    def move(self, bone, offset):
        """A bone's shift from its rest place, in the model's axes."""
        return self.rest[bone].inverted() @ Vector(offset)

    def action(self, name, poses, loop=False):
        """A clip from keyed poses: [(seconds, {bone: dict(pitch=, yaw=, roll=, at=)})].
        A bone absent from a pose takes its rest turn there: every bone is keyed, so that
        no clip inherits the pose another one left. Kept on its own track, so
        that the exporter writes it as one animation named after the clip."""
        obj = self.obj
        obj.animation_data_create()
        act = bpy.data.actions.new(name)
        act.use_fake_user = True
        obj.animation_data.action = act
        bones = sorted(self.rest)
        for seconds, pose in poses:
            frame = round(seconds * FPS)
            for bone in bones:
                pb = obj.pose.bones[bone]
                keyed = pose.get(bone, {})
                pb.rotation_quaternion = self.turn(bone, keyed.get("pitch", 0.0),
                                                   keyed.get("yaw", 0.0), keyed.get("roll", 0.0))
                pb.location = self.move(bone, keyed.get("at", (0.0, 0.0, 0.0)))
                pb.keyframe_insert("rotation_quaternion", frame=frame, group=bone)
                pb.keyframe_insert("location", frame=frame, group=bone)
        for curve in act.fcurves:
            for key in curve.keyframe_points:
                key.interpolation = "BEZIER" if not loop else "LINEAR"
        return act

    def key_influence(self, act, bone, constraint, keys):
        """Keys a constraint's influence in a clip: [(seconds, influence)]."""
        obj = self.obj
        obj.animation_data.action = act
        con = obj.pose.bones[bone].constraints[constraint]
        for seconds, value in keys:
            con.influence = value
            con.keyframe_insert("influence", frame=round(seconds * FPS))

    def stack(self, actions):
        """Puts each clip on its own track, named after it, and leaves none active."""
        data = self.obj.animation_data
        data.action = None
        for act in actions:
            track = data.nla_tracks.new()
            track.name = act.name
            strip = track.strips.new(act.name, int(act.frame_range[0]), act)
            strip.name = act.name


def export(path):
    bpy.ops.export_scene.gltf(
        filepath=path,
        export_format="GLB",
        export_apply=False,
        export_yup=True,
        export_texcoords=False,
        export_normals=True,
        export_colors=False,
        export_materials="EXPORT",
        export_skins=True,
        export_def_bones=True,
        export_animations=True,
        export_force_sampling=True,
        export_nla_strips=True,
        export_frame_range=False,
        export_current_frame=False,
        export_extras=False,
        export_cameras=False,
        export_lights=False,
        export_morph=False,
        export_optimize_animation_size=False,
    )


def chamfered_box(builder, at, size, chamfer, mat, bone=None, turn=(0.0, 0.0, 0.0)):
    """A box whose twelve edges are cut back by `chamfer` metres: the bevel that catches
    the light along a receiver or a sleeve's seam. Made vertex by vertex, in a fixed order."""
    half = [0.5 * s for s in size]
    cut = min(chamfer, *(0.45 * s for s in size))
    signs = [(sx, sy, sz) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    points, index = [], {}
    for s in signs:
        for axis in range(3):
            p = [s[k] * (half[k] - (0.0 if k == axis else cut)) for k in range(3)]
            index[(s, axis)] = len(points)
            points.append(tuple(p))
    faces = []
    for axis in range(3):
        for sign in (-1, 1):
            faces.append([index[(s, axis)] for s in signs if s[axis] == sign])
    for axis in range(3):
        j, l = [k for k in range(3) if k != axis]
        for sj in (-1, 1):
            for sl in (-1, 1):
                faces.append([index[(s, k)] for s in signs for k in (j, l)
                              if s[j] == sj and s[l] == sl])
    for s in signs:
        faces.append([index[(s, k)] for k in range(3)])
    faces = [_wound(points, face) for face in faces]
    builder._take(builder._solid(points, faces), mat, bone, builder.placement(at, turn=turn))
    return builder


def _wound(points, face):
    """The face's corners in order round its middle, counter-clockwise seen from outside
    (the solid is convex about the origin)."""
    centre = Vector((0.0, 0.0, 0.0))
    for i in face:
        centre += Vector(points[i])
    centre /= len(face)
    normal = centre.normalized()
    helper = Vector((1.0, 0.0, 0.0)) if abs(normal.x) < 0.9 else Vector((0.0, 1.0, 0.0))
    u = normal.cross(helper).normalized()
    v = normal.cross(u)
    angle = lambda i: math.atan2((Vector(points[i]) - centre).dot(v),
                                 (Vector(points[i]) - centre).dot(u))
    return sorted(face, key=lambda i: (round(angle(i), 9), i))
