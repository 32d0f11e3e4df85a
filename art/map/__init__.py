"""The battle map. Everything is drawn in map units around a cell's centre, and lit from the upper left."""
