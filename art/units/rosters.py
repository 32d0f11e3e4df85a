"""Which picture each art set gives to which unit type, by type id.

A model without an entry shares the frame of its predecessor. The frames themselves are the `pic` numbers of the unit
catalogue: a new entry needs a free frame there.
"""

from units import aircraft as air
from units import armour_american as us
from units import armour_axis as axis
from units import armour_british as uk
from units import armour_continental as continental
from units import armour_soviet as soviet
from units import artillery as guns
from units import infantry as foot
from units import ships, trains, wheeled, works
from units.airframe import OVAL_FINS, PEAKED_FIN, ROUND_FIN, SLAB, SQUARE_FIN, SQUARE_FINS, SWEPT_FIN, TALL_FIN
from units.armies import (BRITAIN, BRITISH_DESERT, BRITISH_GREEN, FRANCE, GERMANY, ITALY, NETHERLANDS, NORWAY,
                          PANZER_MOTTLE, PANZER_SAND, POLAND, SLOVAKIA, SOVIET_UNION, SOVIET_WINTER, USA)
from units.parts import SIGNAL_RED, SIGNAL_YELLOW

SILVER = "#c4c8c6"


def common_arms(army):
    """What every army fields in its own colours."""
    return {
        1: foot.riflemen(army),
        112: foot.rifle_section(army),
        114: foot.veteran_section(army),
        2: foot.machine_gun_team(army),
        122: foot.assault_team(army),
        3: foot.motorcyclists(army),
        4: foot.mountain_troops(army),
        6: foot.pioneers(army),
        162: foot.flame_pioneers(army),
        7: foot.commandos(army),
        9: foot.cavalry(army),
        31: foot.paratroopers(army),
        5001: foot.guards(army),
        26: guns.light_flak(army),
        27: guns.heavy_flak(army),
        28: guns.field_gun(army, "spoked", 34, 3.4),
        29: guns.heavy_gun(army, "spoked", 36, 7),
        30: guns.anti_tank_gun(army, 38),
        5030: wheeled.gun_tractor(army),
        39: ships.destroyer(army),
        492: ships.destroyer(army, late=True),
        40: ships.light_cruiser(army),
        41: ships.heavy_cruiser(army),
        42: ships.battleship(army),
        522: ships.battleship(army, late=True),
        5042: ships.battleship(army, late=True, flagship=True),
        43: ships.transport(army),
        44: ships.torpedo_boat(army),
        45: ships.submarine(army),
        5045: ships.submarine(army, late=True, ace=True),
        50: works.minefield(army),
        51: works.tank_obstacles(army),
        52: works.sea_mines(army),
        53: works.coastal_battery(army),
        54: works.flak_emplacement(army),
        55: works.log_bunker(army),
        651: works.pillbox(army),
        56: works.radar_station(army),
        57: trains.armoured_train(army),
        58: trains.railway_gun(army),
        1000: works.pontoon_bridge(army),
        2000: works.crates(army),
        2001: works.fuel_drums(army),
    }


def later_arms(army):
    """Further late models, for the sheets that have frames to spare."""
    return {
        142: foot.mountain_troops(army, winter=True),
        412: foot.paratroopers(army, veterans=True),
        502: ships.light_cruiser(army, late=True),
        512: ships.heavy_cruiser(army, late=True),
        552: ships.submarine(army, late=True),
        672: trains.armoured_train(army, late=True),
        652: works.pillbox(army, cupola=True),
        632: works.coastal_battery(army, casemate=True),
    }


def national_designs(captor):
    """The chains that are named after one nation's vehicle, which is shown on every sheet."""
    return {
        33: continental.renault_35(FRANCE),
        34: continental.char_b1(FRANCE),
        6034: continental.char_b1(captor),
        35: uk.matilda_2(BRITISH_DESERT),
        36: soviet.bt7(SOVIET_UNION),
        37: soviet.kv1(SOVIET_UNION),
        38: us.lee(USA),
        2519: air.sleek_fighter(FRANCE),
        2520: air.radial_fighter(NETHERLANDS, fixed_gear=True),
        2611: axis.l3(ITALY),
        2612: axis.m11(ITALY),
        2613: axis.m13(ITALY),
        2632: axis.semovente(ITALY),
        2619: air.biplane(ITALY),
    }


def german():
    army, sand, mottle = GERMANY, PANZER_SAND, PANZER_MOTTLE
    prewar, grey = army.winged("#b4b9b6"), army.winged("#8b959e", "#626d78")
    return {
        **common_arms(army),
        **later_arms(army),
        **national_designs(army),
        8: wheeled.lorry(army, "rounded"),
        132: wheeled.troop_lorry(army, "rounded"),
        5: wheeled.hanomag(army),
        153: wheeled.hanomag(mottle, with_gun=True),
        10: wheeled.sdkfz_222(army),
        203: wheeled.sdkfz_231(army),
        11: axis.panzer_1(army),
        213: axis.panzer_1_c(army),
        12: axis.panzer_2(army),
        223: axis.panzer_2(sand, late=True),
        224: axis.luchs(mottle),
        13: axis.panzer_35t(army),
        231: axis.panzer_38t(army),
        14: axis.panzer_3(army),
        242: axis.panzer_3(army.painted("#7f8993", "#9a7a4c", "#5e6b45"), 16, 1.5),
        243: axis.panzer_3(sand, 25, 1.3),
        15: axis.panzer_4(army),
        253: axis.panzer_4(sand, long_gun=True),
        16: axis.neubaufahrzeug(army),
        262: axis.tiger(mottle),
        17: axis.panzerjaeger_1(army),
        272: axis.marder(sand),
        32: axis.bison(army),
        421: axis.stug(army),
        422: axis.stug(mottle, long_gun=True),
        5014: axis.panzer_3(army.painted("#69737d", "#a08c60"), 22, 1.4, ace=True),
        362: guns.light_flak(army, twin=True, shield=True),
        371: guns.heavy_flak(army, 62, shield=True),
        382: guns.field_gun(army, "disc", 44, brake=True, recuperator=True),
        391: guns.heavy_gun(army, "disc", 58, 5.4),
        402: guns.anti_tank_gun(army, 56, 2.8, brake=True, wheel="disc", shield=33),
        18: air.high_wing(army),
        21: air.trimotor(army),
        19: air.biplane(prewar),
        291: air.messerschmitt(army),
        294: air.messerschmitt(grey, rounded=True),
        5019: air.messerschmitt(grey, rounded=True, cowl=SIGNAL_YELLOW),
        20: air.biplane(army, radial=True, bombs=True),
        301: air.stuka(army),
        5020: air.stuka(army.winged("#c4a86c", "#6d7a4a"), gun_pods=True),
        22: air.four_engined(army, ROUND_FIN, turrets=False),
        322: air.greif(grey),
        23: air.twin_fighter(grey),
        24: air.heinkel(prewar, glazed=False),
        342: air.heinkel(army),
        25: air.dornier(army),
        352: air.fast_bomber(grey),
        3691: air.radial_fighter(ITALY),
        3692: air.sleek_fighter(ITALY.winged("#7b7d4c", "#b39a62"), SILVER),
    }


def italian():
    return {
        1: foot.rifle_section(ITALY),
        2: foot.assault_team(ITALY),
        10: wheeled.autoblinda(ITALY),
        20: air.attack_plane(ITALY),
        24: air.trimotor(ITALY, transport=False),
    }


def slovak():
    return {1: foot.rifle_section(SLOVAKIA)}


def british():
    army, green, desert = BRITAIN, BRITISH_GREEN, BRITISH_DESERT
    prewar, night = army.winged(SILVER, belly=SILVER), army.winged(*army.wing_paint, belly="#34373a")
    grey = army.winged("#8794a0", "#586a4a")
    return {
        **common_arms(army),
        **national_designs(army),
        8: wheeled.lorry(army, "snub"),
        132: wheeled.troop_lorry(army, "snub"),
        5: uk.carrier(army),
        10: wheeled.rolls_royce(green),
        203: wheeled.daimler(desert),
        11: uk.vickers_light(army),
        12: uk.six_ton(army),
        224: us.stuart(desert),
        13: uk.early_cruiser(green),
        231: uk.cruiser_mk4(army),
        233: uk.crusader(desert),
        14: uk.medium_mk3(green),
        242: uk.valentine(army),
        15: uk.early_cruiser(army, close_support=True),
        252: uk.churchill(green),
        16: uk.independent(green),
        17: wheeled.portee(desert),
        32: uk.bishop(army),
        35: uk.matilda_1(army),
        451: uk.matilda_2(desert),
        431: continental.hotchkiss_39(FRANCE),
        5014: uk.crusader(army.painted("#737b52", "#3a4036")),
        362: guns.light_flak(army, length=45, wheels=True),
        382: guns.field_gun(army, "tyre", 44, brake=True, shield=42),
        392: guns.heavy_gun(army, "tyre", 58, 5),
        403: guns.anti_tank_gun(desert, 55, 2.8, brake=True, shield=28),
        552: ships.submarine(army, late=True),
        502: ships.light_cruiser(army, late=True),
        3501: air.hurricane(FRANCE),
        3502: air.sleek_fighter(FRANCE.winged("#7f96ad", "#5d6d7e"), SIGNAL_YELLOW),
        2519: air.radial_fighter(FRANCE.winged(SILVER), fixed_gear=True),
        18: air.high_wing(army),
        21: air.airliner(army),
        19: air.biplane(prewar, radial=True, spats=False),
        291: air.hurricane(army),
        292: air.spitfire(army),
        294: air.spitfire(grey, cannon=True),
        5019: air.spitfire(grey, cannon=True, cowl=SIGNAL_RED),
        20: air.biplane(prewar, spats=False, two_seats=True, bombs=True),
        301: air.attack_plane(grey),
        5020: air.attack_plane(army.winged("#c8ac6c", "#8a6840"), radial=False, gun_pods=True),
        22: air.four_engined(army, SWEPT_FIN, body=SLAB),
        321: air.lancaster(night),
        23: air.twin_fighter(grey, radial=True, twin_fins=False),
        24: air.twin_bomber(army, fixed_gear=True),
        341: air.wellington(night),
        25: air.fast_bomber(army, ROUND_FIN, dorsal_turret=True),
    }


def french():
    return {
        1: foot.rifle_section(FRANCE),
        2: foot.machine_gun_team(FRANCE),
        10: wheeled.panhard(FRANCE),
        28: guns.field_gun(FRANCE, "spoked", 48, 3),
        23: air.twin_fighter(FRANCE, radial=True),
        24: air.twin_bomber(FRANCE),
        25: air.dornier(FRANCE),
    }


def polish():
    return {
        1: foot.rifle_section(POLAND),
        2: foot.machine_gun_team(POLAND),
        9: foot.lancers(POLAND),
        10: wheeled.small_car(POLAND),
        11: continental.tks(POLAND),
        12: continental.seven_tp(POLAND),
        19: air.high_wing(POLAND, gull=True),
        20: air.attack_plane(POLAND, fixed_gear=True),
        24: air.pod_bomber(POLAND),
    }


def norwegian():
    return {1: foot.rifle_section(NORWAY), 4: foot.mountain_troops(NORWAY, winter=True)}


def american():
    army, six_wheels = USA, (8, 19.6, 49)
    prewar, silver = army.winged("#5d8cb4", belly="#5d8cb4"), army.winged(SILVER, belly=SILVER)
    naval, desert = army.winged("#6f8aa0", belly="#cfd3d2"), army.winged("#c4a574")
    return {
        **common_arms(army),
        **later_arms(army),
        **national_designs(army),
        8: wheeled.lorry(army, "rounded", six_wheels),
        132: wheeled.troop_lorry(army, "rounded", six_wheels),
        5: wheeled.half_track(army),
        192: foot.cavalry(army, coat="#4d4038"),
        10: wheeled.scout_car(army),
        203: wheeled.greyhound(army),
        11: us.marmon_herrington(army),
        12: us.twin_turret_light(army),
        223: us.stuart(army),
        13: us.christie(army),
        3: wheeled.jeep(army),
        14: us.convertible_medium(army),
        243: us.m7_medium(army),
        15: us.howitzer_carriage(army),
        253: us.sherman(army.painted(army.colour, "#c0a86c"), howitzer=True),
        16: us.m6_heavy(army),
        17: wheeled.half_track(army, with_gun=True),
        272: us.m10(army),
        32: us.priest(army),
        38: us.m2_medium(army),
        481: us.lee(army),
        482: us.sherman(army),
        5014: us.sherman(army.painted("#75754a", "#3a3e32")),
        362: guns.light_flak(army, length=45, wheels=True),
        371: guns.heavy_flak(army, 64, wheels=True),
        382: guns.field_gun(army, "tyre", 38, 4.4, recuperator=True, shield=35),
        392: guns.heavy_gun(army, "double", 66, 4.8, 28),
        403: guns.anti_tank_gun(army, 56, 2.8, shield=33),
        662: works.radar_station(army, dish=True),
        681: trains.railway_gun(army, late=True),
        18: air.biplane(prewar, spats=False, two_seats=True),
        281: air.high_wing(army),
        21: air.airliner(army),
        19: air.stubby_fighter(prewar, fixed_gear=True),
        291: air.radial_fighter(silver),
        293: air.warhawk(army),
        294: air.warhawk(desert),
        5019: air.warhawk(army.winged("#7f7a4d", "#a78a58"), shark_mouth=True),
        20: air.biplane(silver, radial=True, spats=False, two_seats=True, bombs=True),
        301: air.attack_plane(naval),
        5020: air.attack_plane(desert, radial=False, gun_pods=True),
        22: air.four_engined(silver, SWEPT_FIN, turrets=False),
        322: air.flying_fortress(army),
        23: air.twin_fighter(silver),
        333: air.twin_fighter(army.winged("#4a4e52"), True, False, radar=True),
        24: air.twin_bomber(silver, ROUND_FIN),
        343: air.twin_bomber(army, SQUARE_FINS),
        25: air.attack_plane(army, fixed_gear=True),
        351: air.fast_bomber(army, TALL_FIN),
    }


def russian():
    army, winter = SOVIET_UNION, SOVIET_WINTER
    plain, silver = army.winged(army.wing_paint[0]), army.winged(SILVER)
    snow = army.winged("#dcdfd8", "#a9b5a6")
    return {
        **common_arms(army),
        **later_arms(army),
        **national_designs(army),
        8: wheeled.lorry(army, "square"),
        132: wheeled.troop_lorry(army, "square"),
        5: soviet.komsomolets(army),
        192: foot.cavalry(army.dressed(helmet="fur cap", helmet_colour="#4a443e"), coat="#4d4038"),
        10: wheeled.small_car(army),
        202: wheeled.ba10(army),
        11: soviet.t37(army),
        213: soviet.t40(army),
        12: soviet.t26(army),
        222: soviet.t26(army.painted(army.colour, "#a8985e"), conical=True),
        224: soviet.t70(army),
        13: soviet.bt2(army),
        232: soviet.t50(army),
        14: soviet.t28(army),
        242: soviet.t28(winter),
        15: soviet.bt7(army.painted(army.colour, "#a8985e", "#5c4630")),
        252: soviet.kv2(army),
        16: soviet.t35(army),
        17: soviet.zis30(army),
        32: soviet.su5(army),
        422: soviet.su122(army),
        462: soviet.t34(army),
        463: soviet.t34(winter, hexagonal=True),
        471: soviet.kv1(winter, bolted=True),
        5014: soviet.t34(army.painted("#5f7c4e", "#364034"), hexagonal=True),
        362: guns.light_flak(army, length=45, shield=True, wheels=True),
        371: guns.heavy_flak(army, 60, brake=True, wheels=True),
        382: guns.field_gun(army, "tyre", 47, 3.2, brake=True, recuperator=True),
        392: guns.heavy_gun(army, "double", 58, 5.6, 30, brake=True),
        402: guns.anti_tank_gun(army, 58, 2.2, shield=32),
        662: works.radar_station(army, dish=True),
        681: trains.railway_gun(army, late=True),
        18: air.biplane(plain, radial=True, spats=False, two_seats=True),
        21: air.airliner(plain),
        19: air.biplane(plain, radial=True),
        291: air.stubby_fighter(plain),
        292: air.biplane(silver, radial=True, spats=False),
        293: air.sleek_fighter(army),
        5019: air.sleek_fighter(snow, SIGNAL_RED, cowl=SIGNAL_RED),
        20: air.biplane(army, spats=False, two_seats=True, bombs=True),
        301: air.attack_plane(plain),
        303: air.sturmovik(army),
        5020: air.sturmovik(snow, gun_pods=True),
        22: air.four_engined(army, SWEPT_FIN, radial=False, body=SLAB),
        23: air.twin_fighter(army),
        24: air.four_engined(plain, SQUARE_FIN, radial=False, body=SLAB, turrets=False),
        341: air.twin_bomber(army, PEAKED_FIN),
        25: air.fast_bomber(silver, PEAKED_FIN),
        353: air.fast_bomber(army, OVAL_FINS, radial=False),
    }


#: For each sheet, its rosters by the field of `pic` that numbers them.
SHEETS = {
    "axis": {"axis": german, "italy": italian, "slovakia": slovak},
    "allied": {"allied": british, "france": french, "poland": polish, "norway": norwegian},
    "usa": {"usa": american},
    "russia": {"russia": russian},
}
