"""The star award scene's haze over the marching candies: thickest at their horizon, thinner
towards the viewer, so the conveyor reads as a backdrop behind the score and the buttons."""
import paint
from atlas import Picture

FOG_W, FOG_H = 660, 620
# The candies' horizon lies this far down the picture on the short design (the tall design lifts
# it by the rest of the fade).
HORIZON = 0.19


def _fog(ctx, w, h):
    haze = (176, 150, 236)
    stops = [(0, paint.f(haze, 0)), (HORIZON, paint.f(haze, 0.62)), (0.5, paint.f(haze, 0.5)),
             (1, paint.f(haze, 0.4))]
    paint.fill_path(ctx, lambda: ctx.rectangle(0, 0, w, h), paint.linear(0, 0, 0, h, stops))


def sa_fog_pictures():
    return [Picture("sa_fog", FOG_W, FOG_H, _fog)]
