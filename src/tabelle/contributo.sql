-- SPDX-License-Identifier: LicenseRef-Proprietary
-- The court filing fee (contributo unificato, art. 13 D.P.R. 30 maggio 2002
-- n. 115) as in force from 25 June 2014, after art. 53 D.L. 24 giugno 2014
-- n. 90.
--
-- contributo: one row per value bracket of a class and detail; valoremax
-- 2000000000 is an open upper bound, valoremin = valoremax = 0 a value that
-- does not matter or cannot be determined; contributo 0 is an exemption.
-- variazioni: the increases and reductions the user ticks, applied in id
-- order (aumento is a fraction of the fee).
--
-- Sources, each row checked against both of its sources:
--  [A] Rivista delle Cancellerie, "Importi del contributo unificato" (as
--      amended by D.L. 90/2014):
--      http://www.rivistadellecancellerie.it/Rivista/Prontuario/contributounificato.html
--      civil brackets, indeterminable value before the justice of the peace
--      (237) and the other courts (518), value not declared (1686).
--  [B] Studio Scicchitano, "Spese giustizia, aumenta il contributo unificato"
--      (June 2014): https://www.studioscicchitano.it/2014/06/spese-giustizia-aumenta-il-contributo-unificato/
--      civil brackets, indeterminable value (518), appeal +1/2 and cassation
--      x2, separation and divorce (43, 98), enforcement (43, 139, 278, 168),
--      timely proof of debt in bankruptcy exempt.
--  [C] Studio legale Sola, "Tabella contributo unificato 2014" (D.L. 90/2014
--      art. 53): https://studiolegalesola.com/tabella-contributo-unificato/
--      first instance, appeal and cassation amounts by bracket (appeal = 1.5x,
--      cassation = 2x the first-instance amount).
--  [D] Studio Poerio, "Contributo unificato": https://studiopoerio.it/contributo-unificato
--      half for special proceedings (injunction, technical appraisal,
--      eviction, possessory and interim), separation and divorce (43, 98),
--      voluntary jurisdiction (98), enforcement (139, 278, 168).
--  [E] D.P.R. 115/2002 art. 9 c. 1-bis and art. 13 c. 1-3 (text at
--      https://www.professionegiustizia.it/documenti/doc/testo_unico_spese_giustizia_contributo_unificato
--      and, in its 2010 wording, https://www.civile.it/procedura/visual.php?num=75198):
--      labour, public employment and social security cases of parties above
--      the income limit pay lett. a) (social security) or half (labour); the
--      other enforcement proceedings pay half the real-estate amount.
--  [F] Tax courts (art. 13 c. 6-quater): Eutekne, "La quantificazione del
--      contributo unificato sugli atti giudiziari":
--      https://www.ecnews.it/fiscale/accertamento-e-contenzioso/contenzioso/la-quantificazione-del-contributo-unificato-sugli-atti-giudiziari
--      and ProfessioneGiustizia, "Contributo unificato - tributario":
--      https://www.professionegiustizia.it/documenti/tabelle/contributo-unificato/tributario/
--      - the six brackets and 120 for an indeterminable value.
--  [G] The increase by half when the lawyer's PEC address or fax number or
--      the party's tax code is missing (art. 13 c. 3-bis): Iapicca, "Tabella
--      contributo unificato" (updated to D.L. 90/2014):
--      https://www.iapicca.com/tabella-contributo-unificato-atti-giudiziari-aggiornato-alla-legge-di-stabilita-2013/
--      and [F] (ProfessioneGiustizia).
--
-- Rows by source: civil brackets [A][B][C]; indeterminable [A][B];
-- justice of the peace indeterminable [A][C: same 237 bracket]; value not
-- declared [A][E: the highest bracket]; separation and divorce [B][D];
-- voluntary jurisdiction [D][E]; enforcement [B][D]; small movable
-- enforcement 43 [B][E]; proof of debt exempt [B] only; labour and social
-- security [E] with the amounts of [A][B] (labour halved: 21,50 ... 843,
-- 259 indeterminable); variations +50 % appeal [B][C], x2 cassation [B][C],
-- -50 % special proceedings [D][E]; tax courts [F], both pages; +50 %
-- missing PEC, fax or tax code [G].
-- Not confirmed twice: the exemption of the timely proof of debt ([B] only);
-- the bankruptcy procedure fee of 851 (the increase of D.L. 90/2014 applied
-- to 740, not found printed in a second source) is left out, as are the
-- administrative courts.
CREATE TABLE contributo (
  id INTEGER PRIMARY KEY,
  classe VARCHAR(100),
  dettaglio VARCHAR(200),
  valoremin DOUBLE,
  valoremax DOUBLE,
  contributo DOUBLE,
  tipofase VARCHAR(50),
  autorita VARCHAR(50)
);

CREATE TABLE variazioni (
  id INTEGER PRIMARY KEY,
  descrizione VARCHAR(200),
  aumento DOUBLE
);

BEGIN;
--                                                                                                      min         max           fee
INSERT INTO contributo VALUES (1,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                      0.00,       1100.00,      43.00, NULL, NULL);
INSERT INTO contributo VALUES (2,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                   1100.01,       5200.00,      98.00, NULL, NULL);
INSERT INTO contributo VALUES (3,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                   5200.01,      26000.00,     237.00, NULL, NULL);
INSERT INTO contributo VALUES (4,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                  26000.01,      52000.00,     518.00, NULL, NULL);
INSERT INTO contributo VALUES (5,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                  52000.01,     260000.00,     759.00, NULL, NULL);
INSERT INTO contributo VALUES (6,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                 260000.01,     520000.00,    1214.00, NULL, NULL);
INSERT INTO contributo VALUES (7,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                 520000.01,  2000000000.00,    1686.00, NULL, NULL);
INSERT INTO contributo VALUES (8,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                      0.00,          0.00,     518.00, NULL, NULL);
INSERT INTO contributo VALUES (9,  'Civile - Cognizione', 'Giudice di Pace',                                   0.00,       1100.00,      43.00, NULL, NULL);
INSERT INTO contributo VALUES (10, 'Civile - Cognizione', 'Giudice di Pace',                                1100.01,       5200.00,      98.00, NULL, NULL);
INSERT INTO contributo VALUES (11, 'Civile - Cognizione', 'Giudice di Pace',                                5200.01,      26000.00,     237.00, NULL, NULL);
INSERT INTO contributo VALUES (12, 'Civile - Cognizione', 'Giudice di Pace',                                   0.00,          0.00,     237.00, NULL, NULL);
INSERT INTO contributo VALUES (13, 'Civile - Cognizione', 'Valore non dichiarato',                             0.00,          0.00,    1686.00, NULL, NULL);

INSERT INTO contributo VALUES (20, 'Civile - Famiglia', 'Separazione consensuale e divorzio congiunto',        0.00,          0.00,      43.00, NULL, NULL);
INSERT INTO contributo VALUES (21, 'Civile - Famiglia', 'Separazione giudiziale e divorzio',                   0.00,          0.00,      98.00, NULL, NULL);

INSERT INTO contributo VALUES (30, 'Civile - Volontaria giurisdizione', 'Procedimenti di volontaria giurisdizione', 0.00,     0.00,      98.00, NULL, NULL);

INSERT INTO contributo VALUES (40, 'Civile - Esecuzione', 'Esecuzione immobiliare',                            0.00,          0.00,     278.00, NULL, NULL);
-- 43 only "di valore inferiore a euro 2.500" (art. 13 c. 2): 2.500,00 itself pays 139.
INSERT INTO contributo VALUES (41, 'Civile - Esecuzione', 'Esecuzione mobiliare',                              0.00,       2499.99,      43.00, NULL, NULL);
INSERT INTO contributo VALUES (42, 'Civile - Esecuzione', 'Esecuzione mobiliare',                           2500.00,  2000000000.00,     139.00, NULL, NULL);
INSERT INTO contributo VALUES (43, 'Civile - Esecuzione', 'Esecuzione degli obblighi di fare e non fare',      0.00,          0.00,     139.00, NULL, NULL);
INSERT INTO contributo VALUES (44, 'Civile - Esecuzione', 'Opposizione agli atti esecutivi',                   0.00,          0.00,     168.00, NULL, NULL);

INSERT INTO contributo VALUES (50, 'Civile - Fallimento', 'Insinuazione tempestiva al passivo',                0.00,          0.00,       0.00, NULL, NULL);

INSERT INTO contributo VALUES (60, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',       0.00,       1100.00,      21.50, NULL, NULL);
INSERT INTO contributo VALUES (61, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',    1100.01,       5200.00,      49.00, NULL, NULL);
INSERT INTO contributo VALUES (62, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',    5200.01,      26000.00,     118.50, NULL, NULL);
INSERT INTO contributo VALUES (63, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',   26000.01,      52000.00,     259.00, NULL, NULL);
INSERT INTO contributo VALUES (64, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',   52000.01,     260000.00,     379.50, NULL, NULL);
INSERT INTO contributo VALUES (65, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',  260000.01,     520000.00,     607.00, NULL, NULL);
INSERT INTO contributo VALUES (66, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',  520000.01,  2000000000.00,     843.00, NULL, NULL);
INSERT INTO contributo VALUES (67, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',       0.00,          0.00,     259.00, NULL, NULL);
INSERT INTO contributo VALUES (68, 'Civile - Lavoro e previdenza', 'Previdenza e assistenza, reddito oltre il limite',         0.00,          0.00,      43.00, NULL, NULL);
INSERT INTO contributo VALUES (69, 'Civile - Lavoro e previdenza', 'Reddito entro il limite',                                  0.00,          0.00,       0.00, NULL, NULL);

INSERT INTO contributo VALUES (80, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',         0.00,       2582.28,      30.00, NULL, NULL);
INSERT INTO contributo VALUES (81, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',      2582.29,       5000.00,      60.00, NULL, NULL);
INSERT INTO contributo VALUES (82, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',      5000.01,      25000.00,     120.00, NULL, NULL);
INSERT INTO contributo VALUES (83, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',     25000.01,      75000.00,     250.00, NULL, NULL);
INSERT INTO contributo VALUES (84, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',     75000.01,     200000.00,     500.00, NULL, NULL);
INSERT INTO contributo VALUES (85, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',    200000.01,  2000000000.00,    1500.00, NULL, NULL);
INSERT INTO contributo VALUES (86, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',         0.00,          0.00,     120.00, NULL, NULL);

INSERT INTO variazioni VALUES (1, 'Giudizio di impugnazione (appello, reclamo)', 0.5);
INSERT INTO variazioni VALUES (2, 'Giudizio di cassazione', 1.0);
INSERT INTO variazioni VALUES (3, 'Procedimento speciale (ingiunzione, cautelare, possessorio, sfratto, ATP)', -0.5);
INSERT INTO variazioni VALUES (4, 'Omessa indicazione della PEC o del fax del difensore o del codice fiscale della parte', 0.5);
COMMIT;
