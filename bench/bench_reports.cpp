    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
j    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
3    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
j    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
x    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
G    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
J    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
#    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
x    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
6    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
4    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
6    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
6    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
3    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
3    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
3    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
9    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
9    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
9    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
9    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
9    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
8    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
H    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
!    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
H    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
6    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
4    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
*    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
?    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
6    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
4    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
7    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
3    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
3    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
J    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
J    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
x    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Z    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
x    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Z    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
x    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Z    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
*    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
*    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
H    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
?    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
H    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
?    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
?    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
6    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
5    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
6    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
5    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
3    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
j    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
5    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
-    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
H    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
?    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
G    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
z    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
5    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
H    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
?    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
G    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
U    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
V    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
H    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
?    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
3    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
+    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
+    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
_    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
-    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
<    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
>    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
_    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
-    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
_    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
_    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
G    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
W    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
H    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
x    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
x    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
x    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
x    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
z    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
4    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
8    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
5    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
7    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
6    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
j    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
j    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
'    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
j    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
j    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
-    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
1    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
[    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
2    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
]    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
x    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
k    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
%    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
h    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
*    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
*    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
_    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
_    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
T    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
F    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
O    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
R    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
M    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
/    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
_    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
H    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
_    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
G    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
D    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
_    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
B    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
C    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
H    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
_    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
G    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
I    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
N    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
w    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
,    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
!    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
.    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
m    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
y    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
!    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
?    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
=    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
E    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
&    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
!    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
A    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
v    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
a    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
b    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
l    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
{    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
d    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
:    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
p    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
f    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
P    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
S    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
Q    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
L    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
s    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
g    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
\    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
"    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
c    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
o    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
i    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
(    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
)    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
e    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
t    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
u    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
r    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
n    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
     // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
0    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
;    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
}    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);

    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
