"""The enemy soldier: one low-poly body on one rig, with a helmet, a cap and a vest that a
layout puts on or leaves off, a rifle in his hands, and the clips the game plays: idle,
walk, run, aim, fire, hit and three deaths that end with him lying and the rifle dropped.

The arms reach for the rifle's grip and handguard (an IK chain sampled into the clips), so
that whatever the rifle does, the hands stay on it; in a death they let go.
"""

import bpy

import model_kit as kit

SIDE = lambda shade, name: kit.material(f"{kit.SIDE_PREFIX}_{name}", (shade, shade, shade))

# Where the rifle's grip sits at rest (low ready, level), and the places of the rest.
GRIP = (0.12, 0.25, 1.05)
HANDGUARD_AHEAD = 0.3

BONES = [
    ("root", None, (0, 0, 0), (0, 0, 0.1), True),
    ("hips", "root", (0, 0, 0.95), (0, 0, 1.05), True),
    ("spine", "hips", (0, 0, 1.05), (0, 0, 1.3), True),
    ("chest", "spine", (0, 0, 1.3), (0, 0, 1.5), True),
    ("head", "chest", (0, 0, 1.55), (0, 0, 1.75), True),
    ("upper_arm.R", "chest", (0.22, 0, 1.46), (0.25, -0.04, 1.19), True),
    ("forearm.R", "upper_arm.R", (0.25, -0.04, 1.19), (0.25, 0.0, 0.93), True),
    ("upper_arm.L", "chest", (-0.22, 0, 1.46), (-0.25, -0.04, 1.19), True),
    ("forearm.L", "upper_arm.L", (-0.25, -0.04, 1.19), (-0.25, 0.0, 0.93), True),
    ("thigh.R", "hips", (0.1, 0, 0.92), (0.1, 0, 0.5), True),
    ("shin.R", "thigh.R", (0.1, 0, 0.5), (0.1, 0, 0.08), True),
    ("thigh.L", "hips", (-0.1, 0, 0.92), (-0.1, 0, 0.5), True),
    ("shin.L", "thigh.L", (-0.1, 0, 0.5), (-0.1, 0, 0.08), True),
    ("rifle", "root", GRIP, (GRIP[0], GRIP[1] + 0.2, GRIP[2]), True),
    # Where the wrists go: behind the pistol grip, under the handguard.
    ("grip.R", "rifle", (GRIP[0] + 0.02, GRIP[1] - 0.07, GRIP[2] - 0.05),
     (GRIP[0] + 0.02, GRIP[1] - 0.02, GRIP[2] - 0.05), False),
    ("grip.L", "rifle", (GRIP[0] - 0.04, GRIP[1] + HANDGUARD_AHEAD - 0.04, GRIP[2] - 0.04),
     (GRIP[0] - 0.04, GRIP[1] + HANDGUARD_AHEAD, GRIP[2] - 0.04), False),
]


def build_body(rig):
    side = SIDE(1.0, "uniform")
    skin = kit.material("skin", (0.8, 0.62, 0.47))
    boots = kit.material("boots", (0.15, 0.12, 0.1))
    glove = kit.material("glove", (0.13, 0.13, 0.12))
    belt = kit.material("belt", (0.22, 0.19, 0.15))
    eyes = kit.material("eyes", (0.1, 0.08, 0.07))
    b = kit.Builder("body")
    b.box((0, 0, 0.95), (0.34, 0.2, 0.2), side, "hips")
    b.box((0, 0, 0.86), (0.36, 0.21, 0.06), belt, "hips")
    b.box((0, 0, 1.18), (0.36, 0.21, 0.28), side, "spine")
    b.box((0, 0, 1.41), (0.42, 0.23, 0.2), side, "chest")
    b.cylinder((0, 0, 1.54), 0.055, 0.1, skin, "head", segments=6)
    b.sphere((0, 0.005, 1.66), 0.115, skin, "head", size=(0.9, 1.0, 1.1))
    b.box((0.04, 0.1, 1.67), (0.03, 0.02, 0.015), eyes, "head")
    b.box((-0.04, 0.1, 1.67), (0.03, 0.02, 0.015), eyes, "head")
    b.box((0, 0.11, 1.63), (0.03, 0.03, 0.04), skin, "head")  # the nose
    for s in (1, -1):
        side_name = "R" if s > 0 else "L"
        b.box((0.24 * s, -0.02, 1.33), (0.13, 0.13, 0.3), side, f"upper_arm.{side_name}",
              turn=(-8, 0, 0))
        b.box((0.25 * s, -0.02, 1.06), (0.11, 0.11, 0.27), side, f"forearm.{side_name}",
              turn=(8, 0, 0))
        b.box((0.25 * s, 0.01, 0.9), (0.08, 0.1, 0.11), glove, f"forearm.{side_name}")
        b.box((0.1 * s, 0, 0.71), (0.15, 0.17, 0.42), side, f"thigh.{side_name}")
        b.box((0.1 * s, 0, 0.3), (0.13, 0.15, 0.36), side, f"shin.{side_name}")
        b.box((0.1 * s, 0.03, 0.06), (0.13, 0.27, 0.12), boots, f"shin.{side_name}")
    return b.finish(rig.obj)


def build_helmet(rig):
    shell = SIDE(0.55, "helmet")
    strap = kit.material("strap", (0.18, 0.16, 0.13))
    b = kit.Builder("helmet")
    b.sphere((0, 0, 1.71), 0.14, shell, "head", size=(1.0, 1.08, 0.78), rings=5, segments=10)
    b.cylinder((0, 0, 1.68), 0.15, 0.025, shell, "head", segments=10)
    b.box((0, 0.02, 1.6), (0.2, 0.02, 0.015), strap, "head", turn=(0, 0, 0))
    return b.finish(rig.obj)


def build_cap(rig):
    cloth = SIDE(0.7, "cap")
    b = kit.Builder("cap")
    b.cylinder((0, 0, 1.74), 0.12, 0.09, cloth, "head", segments=10, tip=0.1)
    b.box((0, 0.14, 1.705), (0.17, 0.1, 0.015), cloth, "head", turn=(-8, 0, 0))
    return b.finish(rig.obj)


def build_vest(rig):
    vest = SIDE(0.5, "vest")
    pouch = SIDE(0.42, "pouch")
    b = kit.Builder("vest")
    b.box((0, 0, 1.32), (0.44, 0.27, 0.34), vest, "chest")
    for x in (-0.12, 0.0, 0.12):
        b.box((x, 0.15, 1.24), (0.1, 0.05, 0.13), pouch, "chest")
    b.box((0, -0.16, 1.34), (0.3, 0.06, 0.26), pouch, "chest")
    return b.finish(rig.obj)


def build_rifle(rig):
    metal = kit.material("gunmetal", (0.16, 0.17, 0.18), roughness=0.4, metallic=0.6)
    wood = kit.material("furniture", (0.3, 0.22, 0.15))
    gx, gy, gz = GRIP
    at = lambda x, y, z: (gx + x, gy + y, gz + z)
    b = kit.Builder("rifle")
    b.box(at(0, 0.08, 0.05), (0.05, 0.34, 0.09), metal, "rifle")
    b.cylinder(at(0, 0.45, 0.07), 0.013, 0.36, metal, "rifle", turn=(-90, 0, 0), segments=6)
    b.box(at(0, 0.3, 0.05), (0.06, 0.2, 0.07), wood, "rifle")
    b.box(at(0, 0.15, -0.06), (0.035, 0.065, 0.17), metal, "rifle", turn=(14, 0, 0))
    b.box(at(0, -0.01, -0.04), (0.035, 0.045, 0.1), wood, "rifle", turn=(-15, 0, 0))
    b.box(at(0, -0.2, 0.02), (0.045, 0.26, 0.1), wood, "rifle")
    b.box(at(0, 0.12, 0.11), (0.02, 0.05, 0.03), metal, "rifle")
    return b.finish(rig.obj)


def reach_for_rifle(rig):
    for side in ("R", "L"):
        con = rig.obj.pose.bones[f"forearm.{side}"].constraints.new("IK")
        con.name = "reach"
        con.target = rig.obj
        con.subtarget = f"grip.{side}"
        con.chain_count = 2


# Poses, as turns in degrees about the model's axes and shifts in metres.
LOW_READY = {"rifle": dict(pitch=-30, at=(0.0, 0.02, 0.02))}
SHOULDERED = {
    "rifle": dict(pitch=0, at=(0.0, 0.03, 0.34)),
    "head": dict(pitch=-8, yaw=-6),
    "chest": dict(yaw=8),
}


def with_(*poses):
    out = {}
    for pose in poses:
        for bone, keys in pose.items():
            merged = dict(out.get(bone, {}))
            for key, value in keys.items():
                if key == "at" and "at" in merged:
                    value = tuple(a + b for a, b in zip(merged["at"], value))
                elif key != "at" and key in merged:
                    value = merged[key] + value
                merged[key] = value
            out[bone] = merged
    return out


def stride(thigh, shin, bob, lean, rifle_bob):
    """The four keys of a stride: right foot ahead, passing, left ahead, passing."""
    ahead = {"thigh.R": dict(pitch=thigh), "shin.R": dict(pitch=-shin * 0.3),
             "thigh.L": dict(pitch=-thigh), "shin.L": dict(pitch=-shin),
             "hips": dict(at=(0, 0, 0)), "spine": dict(pitch=lean)}
    passing = {"thigh.R": dict(pitch=0), "shin.R": dict(pitch=-shin * 0.2),
               "thigh.L": dict(pitch=thigh * 0.2), "shin.L": dict(pitch=-shin * 1.3),
               "hips": dict(at=(0, 0, bob)), "spine": dict(pitch=lean),
               "rifle": dict(at=(0, 0, rifle_bob))}
    mirrored = lambda pose: {
        (b.replace(".R", ".X").replace(".L", ".R").replace(".X", ".L")): s
        for b, s in pose.items()}
    return [ahead, passing, mirrored(ahead), mirrored(passing), ahead]


def clips(rig):
    acts = []

    def clip(name, keys, loop=False):
        act = rig.action(name, keys, loop)
        if not name.startswith("death"):
            rig.key_influence(act, "forearm.R", "reach", [(0.0, 1.0)])
            rig.key_influence(act, "forearm.L", "reach", [(0.0, 1.0)])
        acts.append(act)
        return act

    breathe = {"chest": dict(pitch=1.5), "rifle": dict(at=(0, 0, 0.008))}
    clip("idle", [(0.0, LOW_READY), (1.0, with_(LOW_READY, breathe)), (2.0, LOW_READY)],
         loop=True)

    walk = stride(thigh=24, shin=38, bob=0.03, lean=-3, rifle_bob=0.012)
    clip("walk", [(i * 0.25, with_(LOW_READY, k)) for i, k in enumerate(walk)], loop=True)
    run_carry = {"rifle": dict(pitch=-15, yaw=-25, at=(-0.06, 0.0, 0.17))}
    run = stride(thigh=42, shin=70, bob=0.05, lean=-12, rifle_bob=0.02)
    clip("run", [(i * 0.175, with_(run_carry, k)) for i, k in enumerate(run)], loop=True)

    sway = {"rifle": dict(yaw=0.8, at=(0.004, 0, 0.004)), "chest": dict(yaw=0.6)}
    clip("aim", [(0.0, SHOULDERED), (0.75, with_(SHOULDERED, sway)), (1.5, SHOULDERED)],
         loop=True)
    kick = {"rifle": dict(pitch=7, at=(0, -0.05, 0.012)), "chest": dict(pitch=3),
            "head": dict(pitch=2)}
    clip("fire", [(0.0, SHOULDERED), (0.033, with_(SHOULDERED, kick)), (0.15, SHOULDERED)])
    flinch = {"chest": dict(pitch=14, roll=-6), "spine": dict(pitch=6), "head": dict(pitch=12),
              "rifle": dict(pitch=15, at=(0.02, -0.06, 0.06))}
    clip("hit", [(0.0, LOW_READY), (0.1, with_(LOW_READY, flinch)), (0.45, LOW_READY)])

    clip_death(clip, rig, "death1", fall_back=True)
    clip_death(clip, rig, "death2", fall_back=False)
    clip_death_side(clip, rig)
    rig.stack(acts)


def let_go(rig, act, start, end):
    rig.key_influence(act, "forearm.R", "reach", [(0.0, 1.0), (start, 1.0), (end, 0.0)])
    rig.key_influence(act, "forearm.L", "reach", [(0.0, 1.0), (start * 0.8, 1.0), (end, 0.0)])


def dropped(at, yaw):
    """The rifle on the ground, lying on its side, its grip at `at`."""
    return {"rifle": dict(roll=90, yaw=yaw, at=(at[0] - GRIP[0], at[1] - GRIP[1],
                                                  at[2] - GRIP[2]))}


def clip_death(clip, rig, name, fall_back):
    sign = 1 if fall_back else -1
    buckle = {"hips": dict(at=(0, 0, -0.18), pitch=8 * sign), "thigh.R": dict(pitch=35),
              "thigh.L": dict(pitch=25), "shin.R": dict(pitch=-60), "shin.L": dict(pitch=-50),
              "chest": dict(pitch=12 * sign), "head": dict(pitch=15 * sign),
              "rifle": dict(pitch=-40, at=(0.05, 0.1, -0.25))}
    going = {"hips": dict(at=(0, -0.25 * sign, -0.55), pitch=60 * sign),
             "thigh.R": dict(pitch=20), "thigh.L": dict(pitch=10), "shin.R": dict(pitch=-40),
             "shin.L": dict(pitch=-25), "chest": dict(pitch=10 * sign),
             "head": dict(pitch=12 * sign),
             "upper_arm.R": dict(pitch=60 * sign, roll=30),
             "upper_arm.L": dict(pitch=50 * sign, roll=-30),
             "rifle": dict(pitch=-20, roll=40, at=(0.3, 0.35, -0.7))}
    lying = {"hips": dict(at=(0, -0.45 * sign, -0.8), pitch=90 * sign),
             "thigh.R": dict(pitch=4, roll=6), "thigh.L": dict(pitch=-2, roll=-8),
             "shin.R": dict(pitch=-8), "shin.L": dict(pitch=-2),
             "chest": dict(pitch=2 * sign), "head": dict(pitch=-8 * sign, yaw=25),
             "upper_arm.R": dict(pitch=25 * sign, roll=55),
             "upper_arm.L": dict(pitch=20 * sign, roll=-50),
             "forearm.R": dict(pitch=20), "forearm.L": dict(pitch=30)}
    rest_place = (0.62, 0.55, 0.035) if fall_back else (-0.5, 1.55, 0.035)
    lying.update(dropped(rest_place, yaw=35 if fall_back else -70))
    settle = with_(lying, {"hips": dict(at=(0, 0, 0.02))})
    act = clip(name, [(0.0, LOW_READY), (0.25, buckle), (0.6, going), (0.9, settle),
                      (1.1, lying)])
    let_go(rig, act, 0.15, 0.45)


def clip_death_side(clip, rig):
    spin = {"hips": dict(at=(0, 0, -0.2), yaw=-35), "chest": dict(yaw=-20, pitch=-15),
            "thigh.R": dict(pitch=40), "shin.R": dict(pitch=-70), "thigh.L": dict(pitch=10),
            "shin.L": dict(pitch=-30), "head": dict(pitch=-20),
            "rifle": dict(pitch=-50, at=(0.0, 0.1, -0.35))}
    kneel = {"hips": dict(at=(0.1, 0.1, -0.5), yaw=-50, roll=35),
             "thigh.R": dict(pitch=80), "shin.R": dict(pitch=-110), "thigh.L": dict(pitch=40),
             "shin.L": dict(pitch=-70), "chest": dict(pitch=-25, roll=10),
             "head": dict(pitch=-10, roll=15),
             "upper_arm.R": dict(pitch=30, roll=20), "upper_arm.L": dict(pitch=20),
             "rifle": dict(roll=60, yaw=40, at=(0.1, 0.35, -0.9))}
    lying = {"hips": dict(at=(0.2, 0.1, -0.78), yaw=-60, roll=88),
             "thigh.R": dict(pitch=55), "shin.R": dict(pitch=-80), "thigh.L": dict(pitch=30),
             "shin.L": dict(pitch=-50), "chest": dict(pitch=-12, roll=4),
             "head": dict(roll=-10, pitch=-10),
             "upper_arm.R": dict(pitch=70, roll=10), "upper_arm.L": dict(pitch=45, roll=-10),
             "forearm.R": dict(pitch=40), "forearm.L": dict(pitch=20)}
    lying.update(dropped((0.05, 0.75, 0.035), yaw=80))
    act = clip("death3", [(0.0, LOW_READY), (0.3, spin), (0.75, kneel), (1.05, lying),
                          (1.3, lying)])
    let_go(rig, act, 0.2, 0.5)


def build():
    kit.empty_scene()
    rig = kit.Rig("soldier_rig", BONES)
    build_body(rig)
    build_helmet(rig)
    build_cap(rig)
    build_vest(rig)
    build_rifle(rig)
    reach_for_rifle(rig)
    clips(rig)
    return rig
