; Summe dreier Zahlen / the sum of three numbers:
; RAM[23] := RAM[20] + RAM[21] + RAM[22]
start:  LDA num           ; AX := 05
        ADD num+1         ; AX := AX + 07
        ADD num+2         ; AX := AX + 09
        STA sum           ; RAM[23] := 15
        HLT

        org 20
num:    db 05, 07, 09
sum:
